/*
 * Checks the colour matrices made from brightness, contrast, saturation and hue. Most tests build
 * a matrix with adjustColor, apply it to a colour with applyColorMatrix and compare the result
 * with values worked out by hand or by formula. Channels run from 0 to 255, and results are
 * clamped to that range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/color/AdjustColor.h"
#include "runtime/color/ColorMatrixMath.h"

namespace {

// Allows a hundredth of a level per channel, room for float rounding but not for a wrong
// coefficient.
void expectColor(rt::Rgba got, rt::Rgba want) {
    EXPECT_NEAR(got.r, want.r, 0.01);
    EXPECT_NEAR(got.g, want.g, 0.01);
    EXPECT_NEAR(got.b, want.b, 0.01);
    EXPECT_NEAR(got.a, want.a, 0.01);
}

}  // namespace

TEST(AdjustColor, AllZeroIsTheIdentity) {
    const rt::ColorMatrix m = rt::adjustColor(0, 0, 0, 0);
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR(m[i], rt::kIdentityColorMatrix[i], 1e-6) << i;
}

TEST(AdjustColor, HueTurnsFollowTheW3cHueRotation) {
    // The W3C hue-rotate matrix for angle a, applied to pure red (255, 0, 0): each channel is
    // 255 times the first column.
    for (float degrees : {180.0f, 70.0f, -116.0f}) {
        SCOPED_TRACE(degrees);
        const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
        auto channel = [](double v) { return float(std::clamp(255 * v, 0.0, 255.0)); };
        // At 180 degrees c is -1 and s is 0: red is 0.213 - 0.787 = -0.574 and clamps to 0, while
        // green and blue are 0.426 * 255 = 108.63.
        const rt::Rgba want{channel(0.213 + c * 0.787 - s * 0.213),
                            channel(0.213 - c * 0.213 + s * 0.143),
                            channel(0.213 - c * 0.213 - s * 0.787), 255};
        expectColor(rt::applyColorMatrix(rt::adjustColor(0, 0, 0, degrees), {255, 0, 0, 255}),
                    want);
    }
    // Half a turn: red goes to a dark cyan, red clamped at 0.
    expectColor(rt::applyColorMatrix(rt::adjustColor(0, 0, 0, 180), {255, 0, 0, 255}),
                {0, 108.63f, 108.63f, 255});
}

// Each channel becomes the same weighted sum and alpha stays as it was: (12, 200, 90, 128) gives
// about 132.96 three times, with alpha still 128.
TEST(AdjustColor, FullDesaturationGivesGreyOfEqualChannels) {
    const rt::ColorMatrix grey = rt::adjustColor(0, 0, -100, 0);
    for (rt::Rgba c : {rt::Rgba{255, 0, 0, 255}, rt::Rgba{12, 200, 90, 128}}) {
        const rt::Rgba out = rt::applyColorMatrix(grey, c);
        const float luminance = 0.3086f * c.r + 0.6094f * c.g + 0.0820f * c.b;
        expectColor(out, {luminance, luminance, luminance, c.a});
    }
}

// Each row can be worked by hand. With contrast 50, the input (100, 40, 20) gives 200 - 63.5 =
// 136.5, 80 - 63.5 = 16.5 and 40 - 63.5 = -23.5, which clamps to 0. The grey row for saturation
// stays put because a grey equals its own luminance.
TEST(AdjustColor, BrightnessContrastAndSaturationFollowFlash) {
    struct Case {
        float brightness, contrast, saturation;
        rt::Rgba in, want;
    } cases[] = {
        {40, 0, 0, {10, 100, 250, 255}, {50, 140, 255, 255}},  // offset, clamped at 255
        {-100, 0, 0, {50, 50, 50, 255}, {0, 0, 0, 255}},
        // Contrast 50: table gain 1 gives level 254, so x * 2 - 63.5.
        {0, 50, 0, {100, 40, 20, 255}, {136.5f, 16.5f, 0, 255}},
        // Contrast -50: level 63.5, so x / 2 + 31.75.
        {0, -50, 0, {100, 40, 20, 255}, {81.75f, 51.75f, 41.75f, 255}},
        // Saturation 100 is a factor of 4 about the luminance.
        {0, 0, 100, {100, 100, 100, 255}, {100, 100, 100, 255}},
        // Brightness acts before contrast: (10 + 20) * 2 - 63.5.
        {20, 50, 0, {10, 10, 10, 255}, {0, 0, 0, 255}},
        {20, 50, 0, {60, 60, 60, 255}, {96.5f, 96.5f, 96.5f, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.brightness << " " << c.contrast << " " << c.saturation);
        expectColor(
            rt::applyColorMatrix(rt::adjustColor(c.brightness, c.contrast, c.saturation, 0), c.in),
            c.want);
    }
}

// Compared exactly, not within a tolerance: clamping happens on the inputs, so both calls compute
// from the same numbers.
TEST(AdjustColor, InputsBeyondTheSlidersAreClamped) {
    EXPECT_EQ(rt::adjustColor(0, 250, 0, 0), rt::adjustColor(0, 100, 0, 0));
    EXPECT_EQ(rt::adjustColor(-300, 0, -150, 0), rt::adjustColor(-100, 0, -100, 0));
}
