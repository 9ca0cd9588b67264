#pragma once

#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace rt {

// A 4 x 5 colour matrix on straight (not premultiplied) RGBA in 0..255, row-major as Flash's
// ColorMatrixFilter: R' = m[0]R + m[1]G + m[2]B + m[3]A + m[4], and so on for G', B', A'.
using ColorMatrix = std::array<float, 20>;

constexpr ColorMatrix kIdentityColorMatrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0,
                                           0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

struct ColorMatrixFilter {
    ColorMatrix matrix = kIdentityColorMatrix;
};

// A box blur of blurX by blurY stage units, as Flash's BlurFilter at quality 1.
struct BlurFilter {
    float blurX = 4;
    float blurY = 4;
};

using Filter = std::variant<ColorMatrixFilter, BlurFilter>;
using FilterList = std::vector<Filter>;

// Flash's ColorTransform: each channel is multiplied, then offset (offsets in 0..255).
struct ColorTransform {
    float redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    float redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    // The full colour tint: every pixel takes `rgb`, keeping its alpha.
    static ColorTransform tint(std::uint32_t rgb, float amount = 1.0f) {
        float keep = 1.0f - amount;
        return {keep,
                keep,
                keep,
                1,
                amount * float((rgb >> 16) & 0xFF),
                amount * float((rgb >> 8) & 0xFF),
                amount * float(rgb & 0xFF),
                0};
    }
    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 &&
               alphaMultiplier == 1 && redOffset == 0 && greenOffset == 0 && blueOffset == 0 &&
               alphaOffset == 0;
    }
};

}  // namespace rt
