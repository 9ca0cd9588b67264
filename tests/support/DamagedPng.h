#pragma once

#include <string>

namespace testing_support {

// Damage done to a PNG file in place, as a bad disk or an interrupted copy would do it.

// Overwrites bytes in the middle of the file; the signature, the header and the end stay.
void damageMiddle(const std::string& file);

// Spoils the compressed pixels of the first IDAT chunk and writes its checksum again, so that
// the file looks whole chunk by chunk and fails only when it is decoded.
void spoilPixelsKeepingChecksums(const std::string& file);

}  // namespace testing_support
