#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// A box of whole stage units, half-open: x0 <= x < x1.
struct UnitBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A piece of plain artwork drawn at scales 1 and 2, trimmed of transparent borders. Its
// placement is in whole stage units, the same for both scales, so the scale-2 picture is
// exactly twice the size of the scale-1 picture.
struct DrawnPiece {
    bool empty() const { return width <= 0 || height <= 0; }
    // Keeps what it takes to draw the scale-2 picture again (redrawScale2) and lets go of its
    // pixels, which are four times those of scale 1: a large library never holds them all.
    void parkScale2(std::shared_ptr<const std::string> svg);

    int x = 0, y = 0, width = 0, height = 0;  // stage units, in the owner's space
    Raster scale1;
    Raster scale2;                              // empty once parked
    std::shared_ptr<const std::string> source;  // the piece document, once parked
    std::size_t scale2Hash = 0;                 // of the scale-2 pixels, once parked
    UnitBox drawnFrom;  // the canvas region first drawn, which a redraw draws again
};

// The `width` x `height` pixels of `r` from (x, y).
Raster cropRaster(const Raster& r, int x, int y, int width, int height);

// Draws a piece document (see PieceDocument.h) with librsvg. Throws std::runtime_error with
// librsvg's message when it cannot.
DrawnPiece drawPiece(const std::string& svg);

// The scale-2 pixels of a parked piece, drawn again from the same canvas region as the first
// time, so they are the same pixels.
Raster redrawScale2(const DrawnPiece& piece);

std::size_t hashOf(const Raster& r);

}  // namespace assetc
