#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// An atlas page as the asset compiler writes it: a PNG of straight RGBA.

// What is wrong with the PNG file `bytes`, checked chunk by chunk with each chunk's checksum
// and without decoding: "is cut short", "is damaged: ...". Empty when the file is whole.
std::string pngDamage(const std::string& bytes);

// Decodes the PNG `bytes` into premultiplied RGBA of exactly `width` x `height` pixels.
// Gives what went wrong ("cannot be read as a PNG (...)", "is 4 x 4 pixels, the manifest says
// ..."), or an empty string when `pixels` holds the page.
std::string decodePremultipliedPng(const std::string& bytes, int width, int height,
                                   std::vector<std::uint8_t>& pixels);

}  // namespace rt
