#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "tools/assetc/Compiler.h"

namespace kvtest {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `text` to `relative` below the folder, making folders on the way.
    void write(const std::string& relative, const std::string& text) const;

  private:
    std::filesystem::path path_;
};

// A class file: `body` inside a root <svg> that binds the Inkscape namespace and carries
// `rootAttributes`.
std::string classSvg(const std::string& body, const std::string& rootAttributes = "");

// An assets folder and an output folder, and the compiler run over the first into the second.
struct CompiledAssets {
    TempFolder assets;
    TempFolder output;

    assetc::CompileReport compile() const;
    nlohmann::json manifest() const;
    // Every error text of `report`, one per line, for messages of failed expectations.
    static std::string errorText(const assetc::CompileReport& report);
};

// The classes of assets/examples, compiled once per test program into a temporary folder.
const std::filesystem::path& compiledExamples();

}  // namespace kvtest
