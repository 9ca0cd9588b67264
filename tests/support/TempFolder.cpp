/*
 * Makes a uniquely named folder, fills it on request and deletes it on destruction.
 */
#include "support/TempFolder.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

namespace testing_support {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "kivaro-test-XXXXXX").string();
    // Creates the folder and replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& relative, const std::string& text) const {
    const std::filesystem::path target = path_ / relative;
    std::filesystem::create_directories(target.parent_path());
    // The temporary stream closes here, so the text is written out before the path is returned.
    std::ofstream(target, std::ios::binary) << text;
    return target.string();
}

bool TempFolder::holds(const std::string& relative) const {
    return std::filesystem::exists(path_ / relative);
}

}  // namespace testing_support
