#pragma once

#include <cstddef>
#include <cstdint>

namespace rt {

// The CRC-32 of PNG chunks and zlib (the same polynomial), computed here because the browser
// build has no zlib. Atlas page files carry it so that a damaged one is found before it is
// decoded.
std::uint32_t crc32Of(const unsigned char* data, std::size_t length);

}  // namespace rt
