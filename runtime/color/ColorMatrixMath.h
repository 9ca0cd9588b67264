#pragma once

#include "runtime/display/Filters.h"

namespace rt {

// A straight (not premultiplied) colour, each channel in 0..255.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 255;
};

// The matrix that applies `first`, then `second` (Flash's ColorMatrix.concat order).
ColorMatrix concatColorMatrices(const ColorMatrix& first, const ColorMatrix& second);

// One colour through the matrix, each channel clamped to 0..255 as Flash clamps it.
Rgba applyColorMatrix(const ColorMatrix& matrix, Rgba color);

}  // namespace rt
