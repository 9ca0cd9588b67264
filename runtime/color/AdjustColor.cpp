#include "runtime/color/AdjustColor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "runtime/color/ColorMatrixMath.h"

namespace rt {
namespace {

// Flash's contrast table: the gain above 1 for each whole contrast step from 0 to 100.
constexpr std::array<float, 101> kContrastDeltas{
    0,    0.01, 0.02, 0.04, 0.05, 0.06, 0.07, 0.08, 0.1,  0.11, 0.12, 0.14, 0.15, 0.16, 0.17,
    0.18, 0.20, 0.21, 0.22, 0.24, 0.25, 0.27, 0.28, 0.30, 0.32, 0.34, 0.36, 0.38, 0.40, 0.42,
    0.44, 0.46, 0.48, 0.5,  0.53, 0.56, 0.59, 0.62, 0.65, 0.68, 0.71, 0.74, 0.77, 0.80, 0.83,
    0.86, 0.89, 0.92, 0.95, 0.98, 1.0,  1.06, 1.12, 1.18, 1.24, 1.30, 1.36, 1.42, 1.48, 1.54,
    1.60, 1.66, 1.72, 1.78, 1.84, 1.90, 1.96, 2.0,  2.12, 2.25, 2.37, 2.50, 2.62, 2.75, 2.87,
    3.0,  3.2,  3.4,  3.6,  3.8,  4.0,  4.3,  4.7,  4.9,  5.0,  5.5,  6.0,  6.5,  6.8,  7.0,
    7.3,  7.5,  7.8,  8.0,  8.4,  8.7,  9.0,  9.4,  9.6,  9.8,  10.0};

// Luminance weights of the saturation matrix.
constexpr float kLumR = 0.3086f, kLumG = 0.6094f, kLumB = 0.0820f;
// The W3C hue-rotate weights (SVG feColorMatrix), which Flash's hue matrix uses.
constexpr float kHueR = 0.213f, kHueG = 0.715f, kHueB = 0.072f;

ColorMatrix brightnessMatrix(float brightness) {
    ColorMatrix m = kIdentityColorMatrix;
    m[4] = m[9] = m[14] = brightness;
    return m;
}

// Contrast becomes a level around 127: below 0 it scales linearly down, above 0 it follows
// the table. The gain is level / 127 and the offset half the distance from the level to 127.
ColorMatrix contrastMatrix(float contrast) {
    float level = 127;
    if (contrast > 0) {
        level = kContrastDeltas[std::size_t(contrast)] * 127 + 127;
    } else if (contrast < 0) {
        level = contrast / 100 * 127 + 127;
    }
    const float gain = level / 127;
    const float offset = 0.5f * (127 - level);
    ColorMatrix m = kIdentityColorMatrix;
    m[0] = m[6] = m[12] = gain;
    m[4] = m[9] = m[14] = offset;
    return m;
}

// Saturation -100 gives grey (0), 0 leaves the colour (1), 100 quadruples it (4).
ColorMatrix saturationMatrix(float saturation) {
    const float s = saturation > 0 ? 1 + 3 * saturation / 100 : 1 + saturation / 100;
    const float keep = 1 - s;
    const float r = keep * kLumR, g = keep * kLumG, b = keep * kLumB;
    return {r + s, g, b, 0, 0, r, g + s, b, 0, 0, r, g, b + s, 0, 0, 0, 0, 0, 1, 0};
}

// A turn of the hue about the grey axis.
ColorMatrix hueMatrix(float degrees) {
    if (degrees == 0) return kIdentityColorMatrix;
    const double radians = degrees * std::numbers::pi / 180;
    const float c = float(std::cos(radians)), s = float(std::sin(radians));
    return {kHueR + c * (1 - kHueR) - s * kHueR,
            kHueG - c * kHueG - s * kHueG,
            kHueB - c * kHueB + s * (1 - kHueB),
            0,
            0,
            kHueR - c * kHueR + s * 0.143f,
            kHueG + c * (1 - kHueG) + s * 0.140f,
            kHueB - c * kHueB - s * 0.283f,
            0,
            0,
            kHueR - c * kHueR - s * (1 - kHueR),
            kHueG - c * kHueG + s * kHueG,
            kHueB + c * (1 - kHueB) + s * kHueB,
            0,
            0,
            0,
            0,
            0,
            1,
            0};
}

}  // namespace

ColorMatrix adjustColor(float brightness, float contrast, float saturation, float hue) {
    // Flash's sliders run from -100 to 100; the contrast table has no entry beyond.
    brightness = std::clamp(brightness, -100.0f, 100.0f);
    contrast = std::clamp(contrast, -100.0f, 100.0f);
    saturation = std::clamp(saturation, -100.0f, 100.0f);
    // Brightness acts first, then contrast, saturation and hue, as AdjustColor concatenates.
    ColorMatrix m = concatColorMatrices(brightnessMatrix(brightness), contrastMatrix(contrast));
    m = concatColorMatrices(m, saturationMatrix(saturation));
    return concatColorMatrices(m, hueMatrix(hue));
}

}  // namespace rt
