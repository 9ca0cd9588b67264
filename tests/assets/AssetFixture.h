#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "support/TempFolder.h"
#include "tools/assetc/Compiler.h"

namespace kvtest {

using testing_support::TempFolder;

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
