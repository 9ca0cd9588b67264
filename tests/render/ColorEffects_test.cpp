/*
 * Renders small scenes of a red square and checks one pixel at its middle, to show how colour
 * matrices, tints and alpha act alone and through a parent. Where a matrix is involved, the wanted
 * colour comes from running the same matrix on the CPU, so the tests hold the renderer to that
 * arithmetic and not to fixed numbers. The last test looks at the number of draw calls instead of
 * pixels.
 */
#include <functional>

#include "runtime/color/AdjustColor.h"
#include "runtime/color/ColorMatrixMath.h"
#include "runtime/display/Image.h"
#include "tests/render/RenderFixture.h"
#include "tests/render/SceneBuilders.h"
#include "tests/render/TestScene.h"

namespace rt::testing {
namespace {

// Alpha is set to 255 whatever the matrix gives, since the colours compared are opaque pixels of
// the finished frame.
Rgba8 expectedThrough(const ColorMatrix& m, Rgba color) {
    Rgba out = applyColorMatrix(m, color);
    return {int(std::lround(out.r)), int(std::lround(out.g)), int(std::lround(out.b)), 255};
}

TEST_F(RenderTest, HueTurnOf180OnARedSquareGivesTheMatrixColour) {
    Stage stage;
    auto square = rectShape(100, 100, 200, 200, 0xFF0000);
    ColorMatrix hue = adjustColor(0, 0, 0, 180);
    square->filters = {ColorMatrixFilter{hue}};
    stage.addChild(square);
    Frame frame = renderFrame(stage);
    EXPECT_TRUE(near(frame.at(200, 200), expectedThrough(hue, {255, 0, 0, 255})));
    // A point outside the square stays white: the filter touches its own object and not the
    // background.
    EXPECT_TRUE(near(frame.at(50, 50), {255, 255, 255, 255}));
}

// Colour effects on a red square over the white background, alone and through parents.
TEST_F(RenderTest, TintAlphaAndMatricesComposeDownTheTree) {
    const ColorMatrix hue = adjustColor(0, 0, 0, 180);
    const Rgba8 turned = expectedThrough(hue, {255, 0, 0, 255});
    struct Case {
        const char* name;
        std::function<void(Sprite& parent, Shape& square)> setup;
        Rgba8 want;
    };
    // Half effects mix by halves: a 0.5 blue tint on red gives (128, 0, 128), and red at alpha 0.5
    // over white gives (255, 128, 128).
    const Case cases[] = {
        {"full tint",
         [](Sprite&, Shape& s) { s.colorTransform = ColorTransform::tint(0x19B3FF); },
         {0x19, 0xB3, 0xFF, 255}},
        {"half tint",
         [](Sprite&, Shape& s) { s.colorTransform = ColorTransform::tint(0x0000FF, 0.5f); },
         {128, 0, 128, 255}},
        {"alpha", [](Sprite&, Shape& s) { s.alpha = 0.5f; }, {255, 128, 128, 255}},
        {"tint under a faded parent",
         [](Sprite& p, Shape& s) {
             p.alpha = 0.5f;
             s.colorTransform = ColorTransform::tint(0x0000FF);
         },
         {128, 128, 255, 255}},
        {"hue turn under a tinted parent",
         [&](Sprite& p, Shape& s) {
             // The child's matrix must run before the parent's tint. The full tint then replaces
             // the turned colour and leaves pure green; the other way round, the green itself
             // would be turned.
             p.colorTransform = ColorTransform::tint(0x00FF00);
             s.filters = {ColorMatrixFilter{hue}};
         },
         {0, 255, 0, 255}},
        {"hue turn under a faded parent",
         [&](Sprite& p, Shape& s) {
             p.alpha = 0.5f;
             s.filters = {ColorMatrixFilter{hue}};
         },
         {(turned.r + 255) / 2, (turned.g + 255) / 2, (turned.b + 255) / 2, 255}},
        {"alpha 0 hides", [](Sprite&, Shape& s) { s.alpha = 0; }, {255, 255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage;
        auto parent = std::make_shared<Sprite>();
        auto square = rectShape(100, 100, 200, 200, 0xFF0000);
        parent->addChild(square);
        stage.addChild(parent);
        c.setup(*parent, *square);
        EXPECT_TRUE(near(renderFrame(stage).at(200, 200), c.want));
    }
}

// Tints and alphas travel with the vertices, so differently tinted art of one page still
// goes out in one draw call; a colour matrix needs a call of its own.
TEST_F(RenderTest, TintedPolygonsAndSpritesOfOnePageShareABatch) {
    Stage stage;
    auto page = makeTestAtlasPage();
    // Twenty pieces to a row, 24 apart; k / 20 divides as integers, so piece 45 stands at (120,
    // 48).
    for (int k = 0; k < 300; ++k) {
        auto piece = rectShape(0, 0, 8, 8, 0);
        piece->x = float(k % 20) * 24;
        piece->y = float(k / 20) * 24;
        // The multiplier stays below 200, so each channel holds it without a carry: k 150 gives
        // 0x969696.
        piece->colorTransform = ColorTransform::tint(0x010101u * static_cast<unsigned>(k % 200));
        stage.addChild(piece);
        // Balls come between the pieces in drawing order, so a batch broken at each change of kind
        // would take 61 calls.
        if (k % 10 == 0) {
            auto ball = std::make_shared<Image>(ballRegion(page));
            ball->x = float(k);
            ball->y = 500;
            ball->alpha = 0.5f + float(k % 3) * 0.2f;
            stage.addChild(ball);
        }
    }
    renderFrame(stage);
    EXPECT_EQ(lastDrawCalls, 1);

    // Added last, the filtered square follows the whole batch: one call and one more.
    auto turned = rectShape(0, 700, 50, 50, 0xFF0000);
    turned->filters = {ColorMatrixFilter{adjustColor(0, 0, 0, 90)}};
    stage.addChild(turned);
    renderFrame(stage);
    EXPECT_EQ(lastDrawCalls, 2);
}

}  // namespace
}  // namespace rt::testing
