#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/geom/Geometry.h"

namespace rt {

// Pixels that the renderer uploads as one texture: premultiplied RGBA, row by row from the top.
// `version` changes whenever the pixels do, so the renderer knows to upload them again.
struct TextureSource {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;
    bool smoothing = true;
};

// Which pixels are solid enough to take the pointer, for art. One byte of alpha per cell; a cell
// covers 1 / cellsPerUnit stage units.
struct AlphaMask {
    int width = 0;
    int height = 0;
    float cellsPerUnit = 1;
    std::vector<std::uint8_t> alpha;

    // `p` is relative to the top-left corner of the picture, in stage units.
    bool solidAt(Point p, std::uint8_t threshold = 16) const {
        int cx = static_cast<int>(p.x * cellsPerUnit);
        int cy = static_cast<int>(p.y * cellsPerUnit);
        if (p.x < 0 || p.y < 0 || cx >= width || cy >= height) return false;
        return alpha[static_cast<std::size_t>(cy) * width + cx] >= threshold;
    }
};

// One picture in an atlas page: its texture coordinates, and where it sits in its owner's space
// (stage units, so atlases of any scale place it the same).
struct TextureRegion {
    std::shared_ptr<TextureSource> page;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Rect frame;  // placement of the picture in local space
    std::shared_ptr<const AlphaMask> hitMask;
};

}  // namespace rt
