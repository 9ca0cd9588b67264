#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

// Straight (not premultiplied) RGBA pixels, row by row from the top.
struct Raster {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    std::uint8_t alphaAt(int x, int y) const { return rgba[(size_t(y) * width + x) * 4 + 3]; }
};

// A piece of plain artwork drawn at scales 1 and 2, trimmed of transparent borders. Its
// placement is in whole stage units, the same for both scales, so the scale-2 picture is
// exactly twice the size of the scale-1 picture.
struct DrawnPiece {
    bool empty() const { return width <= 0 || height <= 0; }

    int x = 0, y = 0, width = 0, height = 0;  // stage units, in the owner's space
    Raster scale1;
    Raster scale2;
};

// The `width` x `height` pixels of `r` from (x, y).
Raster cropRaster(const Raster& r, int x, int y, int width, int height);

// Draws a piece document (see PieceDocument.h) with librsvg. Throws std::runtime_error with
// librsvg's message when it cannot.
DrawnPiece drawPiece(const std::string& svg);

}  // namespace assetc
