#include "tools/assetc/Tiles.h"

#include <algorithm>

namespace assetc {
namespace {

Raster cropRaster(const Raster& r, int x, int y, int width, int height) {
    Raster out;
    out.width = width;
    out.height = height;
    out.rgba.resize(size_t(width) * height * 4);
    for (int row = 0; row < height; ++row)
        std::copy_n(&r.rgba[(size_t(y + row) * r.width + x) * 4], size_t(width) * 4,
                    &out.rgba[size_t(row) * width * 4]);
    return out;
}

bool isClear(const Raster& r) {
    for (size_t i = 3; i < r.rgba.size(); i += 4)
        if (r.rgba[i] != 0) return false;
    return true;
}

}  // namespace

std::vector<DrawnPiece> cutIntoTiles(DrawnPiece piece, int maxUnits) {
    if (piece.width <= maxUnits && piece.height <= maxUnits) return {std::move(piece)};
    std::vector<DrawnPiece> tiles;
    for (int ty = 0; ty < piece.height; ty += maxUnits) {
        for (int tx = 0; tx < piece.width; tx += maxUnits) {
            DrawnPiece tile;
            tile.x = piece.x + tx;
            tile.y = piece.y + ty;
            tile.width = std::min(maxUnits, piece.width - tx);
            tile.height = std::min(maxUnits, piece.height - ty);
            tile.scale1 = cropRaster(piece.scale1, tx, ty, tile.width, tile.height);
            if (isClear(tile.scale1)) continue;
            tile.scale2 = cropRaster(piece.scale2, tx * 2, ty * 2, tile.width * 2, tile.height * 2);
            tiles.push_back(std::move(tile));
        }
    }
    return tiles;
}

}  // namespace assetc
