/*
 * Works on row-major matrices of four rows and five columns, where column 4 is an offset on the
 * 0..255 scale.
 */
#include "runtime/color/ColorMatrixMath.h"

#include <algorithm>

namespace rt {

ColorMatrix concatColorMatrices(const ColorMatrix& first, const ColorMatrix& second) {
    // Both are 5 x 5 matrices whose last row is (0 0 0 0 1): the result is second * first.
    ColorMatrix result{};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 5; ++col) {
            // Only the offset column picks up second's own offset: a red offset of 10, followed by
            // doubling red and adding 5, gives 2 * 10 + 5 = 25.
            float sum = col == 4 ? second[row * 5 + 4] : 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += second[row * 5 + k] * first[k * 5 + col];
            result[row * 5 + col] = sum;
        }
    }
    return result;
}

Rgba applyColorMatrix(const ColorMatrix& m, Rgba c) {
    auto channel = [&](int row) {
        const float* r = &m[row * 5];
        return std::clamp(r[0] * c.r + r[1] * c.g + r[2] * c.b + r[3] * c.a + r[4], 0.0f, 255.0f);
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace rt
