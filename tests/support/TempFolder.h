#pragma once

#include <filesystem>
#include <string>

namespace testing_support {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // The path of a file below the folder.
    std::string file(const std::string& relative) const { return (path_ / relative).string(); }
    // Writes `text` to `relative` below the folder, making folders on the way; gives its path.
    std::string write(const std::string& relative, const std::string& text) const;
    bool holds(const std::string& relative) const;

  private:
    std::filesystem::path path_;
};

}  // namespace testing_support
