#pragma once

#include <string>

namespace testing_support {

// Damage done to an atlas page file in place (a PNG, or DXT5 blocks where named), as a bad disk
// or an interrupted copy would do it.

// Overwrites bytes in the middle of the file; the signature, the header and the end stay.
void damageMiddle(const std::string& file);

// Spoils the compressed pixels of the first IDAT chunk and writes its checksum again, so that
// the file looks whole chunk by chunk and fails only when it is decoded.
void spoilPixelsKeepingChecksums(const std::string& file);

// Spoils the compressed blocks of a DXT5 page and writes its checksum again, so that the file
// passes the check and fails only when it is decoded.
void spoilBlocksKeepingChecksum(const std::string& file);

}  // namespace testing_support
