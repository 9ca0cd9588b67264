// The atlas packer keeps pictures that are drawn together on one page, so that a screen draws
// without changing textures, and still uses its pages well.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <vector>

#include "tools/assetc/AtlasPacker.h"

namespace {

using assetc::AtlasLayout;
using assetc::AtlasSpot;
using assetc::kMaxPageSize;
using assetc::kPadding;

// Four of these fill a page, two by two.
constexpr int kQuarter = kMaxPageSize / 2 - 2 * kPadding;

// Every page is whole blocks of 4 x 4 pixels (for DXT5), every picture lies inside its page with
// its padding, and no two overlap.
void expectSound(const AtlasLayout& atlas) {
    for (const auto& page : atlas.pages)
        EXPECT_TRUE(page.width % 4 == 0 && page.height % 4 == 0)
            << page.width << " x " << page.height;
    for (std::size_t i = 0; i < atlas.spots.size(); ++i) {
        const AtlasSpot& a = atlas.spots[i];
        ASSERT_LT(a.page, static_cast<int>(atlas.pages.size()));
        EXPECT_GE(a.x, kPadding);
        EXPECT_GE(a.y, kPadding);
        EXPECT_LE(a.x + a.width + kPadding, atlas.pages[a.page].width);
        EXPECT_LE(a.y + a.height + kPadding, atlas.pages[a.page].height);
        for (std::size_t j = 0; j < i; ++j) {
            const AtlasSpot& b = atlas.spots[j];
            const bool apart = a.page != b.page || a.x + a.width + kPadding <= b.x - kPadding ||
                               b.x + b.width + kPadding <= a.x - kPadding ||
                               a.y + a.height + kPadding <= b.y - kPadding ||
                               b.y + b.height + kPadding <= a.y - kPadding;
            EXPECT_TRUE(apart) << "pictures " << j << " and " << i << " overlap";
        }
    }
}

std::set<int> pagesOf(const AtlasLayout& atlas, std::size_t first, std::size_t end) {
    std::set<int> pages;
    for (std::size_t i = first; i < end; ++i)
        pages.insert(atlas.spots[i].page);
    return pages;
}

// Three groups: three quarters, two quarters, one quarter. Packed by size alone, the second
// group would be cut in two by the page's last free quarter; kept whole, it takes a page of its
// own and the third group fills that quarter.
TEST(AtlasPacker, AGroupStaysOnOnePageAndSmallerGroupsFillTheRoomLeft) {
    const std::vector<assetc::PixelSize> pictures(6, {kQuarter, kQuarter});
    const AtlasLayout atlas = assetc::packAtlas(pictures, {0, 0, 0, 1, 1, 2});
    expectSound(atlas);
    EXPECT_EQ(atlas.pages.size(), 2u);
    EXPECT_EQ(pagesOf(atlas, 0, 3).size(), 1u);
    EXPECT_EQ(pagesOf(atlas, 3, 5).size(), 1u);
    EXPECT_NE(atlas.spots[3].page, atlas.spots[0].page);
    EXPECT_EQ(atlas.spots[5].page, atlas.spots[0].page) << "the last quarter is used";
}

// A group of ten pictures, tall and short in turn (packed by height alone, the tall ones would
// go first), fills pages in its order, so that its layers, drawn back to front, only ever move on
// to the next page.
TEST(AtlasPacker, AGroupLargerThanAPageFillsPagesInItsOrder) {
    std::vector<assetc::PixelSize> pictures;
    for (int i = 0; i < 10; ++i)
        pictures.push_back({kQuarter, i % 2 ? kQuarter / 2 : kQuarter});
    const AtlasLayout atlas = assetc::packAtlas(pictures, std::vector<int>(10, 0));
    expectSound(atlas);
    EXPECT_LE(atlas.pages.size(), 3u) << "a page is filled before the next begins";
    for (std::size_t i = 1; i < atlas.spots.size(); ++i)
        EXPECT_GE(atlas.spots[i].page, atlas.spots[i - 1].page) << "picture " << i;
}

// Pictures of odd sizes leave a page trimmed to them and rounded up to whole blocks.
TEST(AtlasPacker, APageOfOddPicturesIsRoundedUpToWholeBlocks) {
    const AtlasLayout atlas = assetc::packAtlas({{5, 7}, {3, 1}}, {0, 0});
    expectSound(atlas);
    ASSERT_EQ(atlas.pages.size(), 1u);
    EXPECT_LT(atlas.pages[0].width * atlas.pages[0].height, 20 * 20);
}

TEST(AtlasPacker, APictureLargerThanAPageIsNamed) {
    const std::vector<assetc::PixelSize> pictures{{10, 10}, {kMaxPageSize, 10}};
    EXPECT_THROW(assetc::packAtlas(pictures, {0, 0}), std::runtime_error);
}

}  // namespace
