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
    std::vector<PixelSize> pages;  // each trimmed to the space used, rounded up to 4 pixels
    std::vector<AtlasSpot> spots;  // one per picture, in the order given
};

// Packs the pictures, given in the order they are drawn, so that pictures drawn together share
// a page and the renderer draws them without changing textures: `groupOf` gives each picture
// its group (the pictures of one group follow one another), and each group goes whole onto the
// first page with room for it. A group larger than a page fills pages one after another in
// its order, so that its layers, drawn back to front, change pages as few times as can be.
// Throws std::runtime_error naming the index of a picture too large for a page.
AtlasLayout packAtlas(const std::vector<PixelSize>& pictures, const std::vector<int>& groupOf);

// Page `page` of `layout`: straight RGBA with every picture on it, padded by its edge pixels.
// `pictureAt(i)` gives the pixels of picture i; it is asked only for the pictures on the page.
Raster drawPage(const AtlasLayout& layout, int page,
                const std::function<Raster(size_t)>& pictureAt);

}  // namespace assetc
