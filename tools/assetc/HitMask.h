#pragma once

#include <cstdint>
#include <vector>

#include "tools/assetc/Rasterizer.h"

namespace assetc {

// Alpha at or above this (of 255) takes the pointer.
constexpr std::uint8_t kHitAlphaThreshold = 16;

// One bit per pixel of the scale-1 picture (one stage unit), row-major, the first pixel in
// the lowest bit of the first byte; set where the picture is solid enough to take a tap.
std::vector<std::uint8_t> hitMaskBits(const Raster& scale1);

}  // namespace assetc
