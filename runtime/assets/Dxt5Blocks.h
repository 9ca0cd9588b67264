#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

// Premultiplied RGBA in DXT5 (S3TC) blocks of 4 x 4 pixels, 16 bytes each, row by row from the
// top: 8 bytes of alpha (two end points and a 3-bit code a pixel), then 8 bytes of colour (two
// 5-6-5 end points and a 2-bit code a pixel).

// The bytes of the blocks of a `width` x `height` picture.
inline std::size_t dxt5BlockBytes(int width, int height) {
    return std::size_t(width / 4) * std::size_t(height / 4) * 16;
}

// The pixels of `blocks` (a `width` x `height` picture, both multiples of 4) as premultiplied
// RGBA, for a GPU without S3TC textures. Decoded as GL decodes them, so the picture is the one
// the GPU would show.
void decodeDxt5(const std::uint8_t* blocks, int width, int height, std::vector<std::uint8_t>& rgba);

}  // namespace rt
