#pragma once

#include <vector>

#include "tools/assetc/Rasterizer.h"

namespace assetc {

constexpr int kMaxPageSize = 2048;
// Each picture keeps this many pixels around it, filled with copies of its edge pixels, so that
// bilinear filtering at its border never reads a neighbour.
constexpr int kPadding = 2;

// Where a picture landed: the page and its pixel rectangle there (padding not included).
struct AtlasSpot {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

struct Atlas {
    std::vector<Raster> pages;     // straight RGBA, trimmed to the space used
    std::vector<AtlasSpot> spots;  // one per picture, in the order given
};

// Packs the pictures onto as few pages as it can. Throws std::runtime_error naming the index
// of a picture too large for a page.
Atlas packAtlas(const std::vector<const Raster*>& pictures);

}  // namespace assetc
