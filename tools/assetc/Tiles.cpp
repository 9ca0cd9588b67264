/*
 * Splits an oversized piece into a grid of tiles, row by row, cropping the scale1 and scale2
 * rasters to matching areas. Each tile keeps its place in the owner's space and its drawnFrom. A
 * large piece with no visible pixels yields an empty list.
 */
#include "tools/assetc/Tiles.h"

#include <algorithm>

namespace assetc {
namespace {

bool isClear(const Raster& r) {
    // Alpha is the fourth byte of each pixel.
    for (size_t i = 3; i < r.rgba.size(); i += 4)
        if (r.rgba[i] != 0) return false;
    return true;
}

}  // namespace

std::vector<DrawnPiece> cutIntoTiles(DrawnPiece piece, int maxUnits) {
    if (piece.width <= maxUnits && piece.height <= maxUnits) return {std::move(piece)};
    std::vector<DrawnPiece> tiles;
    // maxUnits must be positive, or the loops never advance. A width of 2500 with a limit of 1000
    // gives tiles 1000, 1000 and 500 wide.
    for (int ty = 0; ty < piece.height; ty += maxUnits) {
        for (int tx = 0; tx < piece.width; tx += maxUnits) {
            DrawnPiece tile;
            tile.x = piece.x + tx;
            tile.y = piece.y + ty;
            tile.width = std::min(maxUnits, piece.width - tx);
            tile.height = std::min(maxUnits, piece.height - ty);
            tile.drawnFrom = piece.drawnFrom;
            tile.scale1 = cropRaster(piece.scale1, tx, ty, tile.width, tile.height);
            if (isClear(tile.scale1)) continue;
            // scale2 has two pixels per unit, so offsets and sizes double.
            tile.scale2 = cropRaster(piece.scale2, tx * 2, ty * 2, tile.width * 2, tile.height * 2);
            tiles.push_back(std::move(tile));
        }
    }
    return tiles;
}

}  // namespace assetc
