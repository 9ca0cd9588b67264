// A parked piece is drawn again at scale 2 when its atlas page is made; the pixels must be the
// ones first drawn, tiles of long artwork included.
#include <string>

#include <gtest/gtest.h>

#include "tools/assetc/Rasterizer.h"
#include "tools/assetc/Tiles.h"

namespace {

std::string pieceSvg(const std::string& content) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8192\" height=\"8192\" "
           "viewBox=\"-4096 -4096 8192 8192\">" +
           content + "</svg>";
}

TEST(AssetRasterizer, APieceDrawnAgainAtScale2GivesTheSamePixels) {
    const char* cases[] = {
        R"(<circle cx="10.3" cy="-4.7" r="9" fill="#ff8800" stroke="#3b2f3a" stroke-width="3"/>)",
        // A rounded band longer than a page: it is cut into tiles.
        R"(<rect x="0.5" y="0" width="2100" height="150" rx="30" fill="#5b8def" stroke="#3b2f3a"
               stroke-width="3"/>)",
    };
    for (const char* content : cases) {
        SCOPED_TRACE(content);
        auto svg = std::make_shared<const std::string>(pieceSvg(content));
        auto tiles = assetc::cutIntoTiles(assetc::drawPiece(*svg));
        ASSERT_FALSE(tiles.empty());
        for (auto& tile : tiles) {
            assetc::Raster first = tile.scale2;
            ASSERT_EQ(first.width, tile.scale1.width * 2);
            tile.parkScale2(svg);
            EXPECT_TRUE(tile.scale2.rgba.empty());
            EXPECT_EQ(assetc::redrawScale2(tile).rgba, first.rgba) << "tile at " << tile.x;
        }
    }
}

}  // namespace
