#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

// Pixels in rows from the top, each as 0xRRGGBB.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// A PNG file, or an empty picture when it cannot be read.
Picture readPng(const std::string& file);

// How many different colours the picture holds.
std::size_t colourCount(const Picture& picture);

}  // namespace e2e
