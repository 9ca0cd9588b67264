#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// What is wrong with a sound file, without decoding it: "missing or cannot be read", "is not an
// Ogg file", "is cut short" or "is damaged: ...". Empty when every page of the file is there,
// each passes its checksum and the last one ends the stream.
std::string oggFileProblem(const std::string& path);
// The same for the bytes of a file.
std::string oggBytesProblem(std::vector<std::uint8_t> bytes);

}  // namespace rt
