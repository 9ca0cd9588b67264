#pragma once

#include <string>

namespace e2e {

// A fresh folder of the system's temporary files, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& folder() const { return folder_; }
    // The path of a file in the folder.
    std::string path(const std::string& name) const { return folder_ + "/" + name; }
    // Writes a file in the folder and returns its path.
    std::string write(const std::string& name, const std::string& text) const;
    bool holds(const std::string& name) const;

  private:
    std::string folder_;
};

}  // namespace e2e
