#pragma once

#include <string>

namespace rt {

// The whole content of a file; false when it is missing or cannot be read.
bool readWholeFile(const std::string& path, std::string& out);

}  // namespace rt
