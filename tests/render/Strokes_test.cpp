#include "runtime/display/Shape.h"
#include "tests/render/RenderFixture.h"

namespace rt::testing {
namespace {

// The pen of the signature pad: yellow 0xFFFF19, 8 units wide, round caps.
TEST_F(RenderTest, YellowStrokeOfWidth8HasThatColourAndWidth) {
    for (int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        Stage stage;
        auto pen = std::make_shared<Shape>();
        pen->graphics.lineStyle(8, 0xFFFF19);
        pen->graphics.moveTo(100, 400);
        pen->graphics.lineTo(300, 400);
        pen->graphics.lineTo(300, 600);
        stage.addChild(pen);
        Frame frame = renderFrame(stage, 480 * scale, 800 * scale);
        auto yellowPixel = [&](int px, int py) {
            Rgba8 p = frame.at(px, py);
            return p.r == 255 && p.g == 255 && p.b == 0x19;
        };
        auto yellow = [&](int x, int y) { return yellowPixel(x * scale, y * scale); };
        int across = 0, down = 0;
        for (int py = 380 * scale; py < 420 * scale; ++py)
            across += yellowPixel(200 * scale, py);
        for (int px = 280 * scale; px < 320 * scale; ++px)
            down += yellowPixel(px, 500 * scale);
        EXPECT_EQ(across, 8 * scale);
        EXPECT_EQ(down, 8 * scale);
        EXPECT_TRUE(yellow(200, 400));
        // Round cap beyond the first point, round join outside the corner.
        EXPECT_TRUE(yellow(97, 400));
        EXPECT_FALSE(yellow(95, 400));
        EXPECT_TRUE(yellow(302, 398));
        EXPECT_FALSE(yellow(304, 396));
    }
}

// Every segment keeps the pen it was drawn with.
TEST_F(RenderTest, StrokesKeepTheirOwnColours) {
    Stage stage;
    auto pen = std::make_shared<Shape>();
    pen->graphics.lineStyle(8, 0x1919FF);
    pen->graphics.moveTo(50, 100);
    pen->graphics.lineTo(150, 100);
    pen->graphics.lineStyle(8, 0xFF1919);
    pen->graphics.lineTo(250, 100);
    stage.addChild(pen);
    Frame frame = renderFrame(stage);
    EXPECT_TRUE(near(frame.at(100, 100), {0x19, 0x19, 0xFF, 255}, 0));
    EXPECT_TRUE(near(frame.at(200, 100), {0xFF, 0x19, 0x19, 255}, 0));
}

// A translucent stroke (or one under a faded parent) is as even at its joins as along its
// segments, as one shape is in Flash.
TEST_F(RenderTest, TranslucentStrokeIsEvenWhereSegmentsMeet) {
    for (bool fadedParent : {false, true}) {
        SCOPED_TRACE(fadedParent ? "faded parent" : "translucent pen");
        Stage stage;
        auto parent = std::make_shared<Sprite>();
        auto pen = std::make_shared<Shape>();
        pen->graphics.lineStyle(10, 0x000000, fadedParent ? 1.0f : 0.5f);
        pen->graphics.moveTo(100, 100);
        pen->graphics.lineTo(200, 100);
        pen->graphics.lineTo(200, 200);
        parent->alpha = fadedParent ? 0.5f : 1.0f;
        parent->addChild(pen);
        stage.addChild(parent);
        Frame frame = renderFrame(stage);
        const Rgba8 half{128, 128, 128, 255};
        EXPECT_TRUE(near(frame.at(150, 100), half));  // along a segment
        EXPECT_TRUE(near(frame.at(200, 100), half));  // where they meet
        EXPECT_TRUE(near(frame.at(100, 100), half));  // where a cap meets its segment
    }
}

}  // namespace
}  // namespace rt::testing
