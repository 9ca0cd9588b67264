#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/assets/Dxt5Blocks.h"

namespace rt {

// An atlas page as the asset compiler writes it for GPUs that take S3TC textures: premultiplied
// RGBA in DXT5 blocks of 4 x 4 pixels (16 bytes each, row by row from the top), a quarter of the
// memory of the decoded pixels, zlib-compressed in the file. The file (assets/README.md):
//   8 bytes   kDxt5PageMagic
//   4 bytes   width in pixels  } little-endian, each a multiple of 4
//   4 bytes   height in pixels }
//   4 bytes   length of the zlib stream
//   4 bytes   CRC-32 of the zlib stream
//   the zlib stream of the blocks (Dxt5Blocks.h)
inline constexpr char kDxt5PageMagic[8] = {'K', 'V', 'D', 'X', 'T', '5', '\r', '\n'};
inline constexpr std::size_t kDxt5PageHeaderSize = 24;

// What is wrong with the page file `bytes` for a page of `width` x `height` pixels, checked
// with its checksum and without decoding: "is cut short", "is damaged: ...", "is 8 x 8 pixels,
// the manifest says ...". Empty when the file is whole.
std::string dxt5PageDamage(const std::string& bytes, int width, int height);

// The blocks of the page file `bytes` of exactly `width` x `height` pixels into `blocks`.
// Gives what went wrong, or an empty string when `blocks` holds the page.
std::string readDxt5Page(const std::string& bytes, int width, int height,
                         std::vector<std::uint8_t>& blocks);

}  // namespace rt
