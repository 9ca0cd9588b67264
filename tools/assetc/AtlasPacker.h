#pragma once

#include <functional>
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

struct PixelSize {
    int width = 0, height = 0;
};

// Where the pictures go; the pages are drawn one at a time with drawPage, so that a large
// library never holds all its pages at once.
struct AtlasLayout {
    std::vector<PixelSize> pages;  // each trimmed to the space used
    std::vector<AtlasSpot> spots;  // one per picture, in the order given
};

// Packs the pictures onto as few pages as it can. Throws std::runtime_error naming the index
// of a picture too large for a page.
AtlasLayout packAtlas(const std::vector<PixelSize>& pictures);

// Page `page` of `layout`: straight RGBA with every picture on it, padded by its edge pixels.
// `pictureAt(i)` gives the pixels of picture i; it is asked only for the pictures on the page.
Raster drawPage(const AtlasLayout& layout, int page,
                const std::function<Raster(size_t)>& pictureAt);

}  // namespace assetc
