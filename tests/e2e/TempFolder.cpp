/*
 * Makes a folder with a unique name, writes and looks up files in it, and deletes the tree on
 * destruction.
 */
#include "e2e/TempFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace e2e {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivaro-e2e-XXXXXX").string();
    // mkdtemp replaces the X letters in place, so pattern must be writable and afterwards holds
    // the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    folder_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string TempFolder::write(const std::string& name, const std::string& text) const {
    std::string file = path(name);
    std::ofstream(file) << text;
    return file;
}

bool TempFolder::holds(const std::string& name) const {
    return std::filesystem::exists(path(name));
}

}  // namespace e2e
