#include "runtime/display/Image.h"
#include "tests/render/RenderFixture.h"
#include "tests/render/SceneBuilders.h"
#include "tests/render/TestScene.h"

namespace rt::testing {
namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};

TEST_F(RenderTest, CircleMaskShowsOnlyThePixelsInsideIt) {
    Stage stage;
    auto square = rectShape(140, 300, 200, 200, 0xFF0000);
    auto circle = circleShape(240, 400, 60);
    stage.addChild(square);
    stage.addChild(circle);
    square->setMask(circle);
    Frame frame = renderFrame(stage);
    // The black circle only cuts; it is not drawn itself.
    EXPECT_TRUE(near(frame.at(240, 400), kRed));
    EXPECT_TRUE(near(frame.at(240 + 55, 400), kRed));
    EXPECT_TRUE(near(frame.at(240 + 65, 400), kWhite));
    EXPECT_TRUE(near(frame.at(240 + 40, 400 + 40), kRed));    // 56.6 from the centre
    EXPECT_TRUE(near(frame.at(240 + 45, 400 + 45), kWhite));  // 63.6
    EXPECT_TRUE(near(frame.at(240 + 90, 400 + 90), kWhite));  // a corner of the square
    int redPixels = 0;
    for (int y = 300; y < 500; ++y)
        for (int x = 140; x < 340; ++x)
            redPixels += frame.at(x, y).g == 0;
    EXPECT_NEAR(redPixels, 3.14159 * 60 * 60, 200);
}

// An upright rectangle cuts by scissor, a turned one by stencil; both cut the same.
TEST_F(RenderTest, RectangleMasksCutUprightOrTurned) {
    for (float rotation : {0.0f, 90.0f, 45.0f}) {
        SCOPED_TRACE(rotation);
        Stage stage;
        auto square = rectShape(0, 0, 480, 800, 0xFF0000);
        auto window = rectShape(-50, -30, 100, 60, 0);
        window->x = 240;
        window->y = 400;
        window->setRotation(rotation);
        stage.addChild(square);
        stage.addChild(window);
        square->setMask(window);
        Frame frame = renderFrame(stage);
        EXPECT_TRUE(near(frame.at(240, 400), kRed));
        EXPECT_TRUE(near(frame.at(240, 400 + 25), kRed));
        EXPECT_TRUE(near(frame.at(240 - 100, 400), kWhite));
        EXPECT_TRUE(near(frame.at(10, 10), kWhite));
        if (rotation == 0) {
            EXPECT_TRUE(near(frame.at(240 - 49, 400 - 29), kRed));
            EXPECT_TRUE(near(frame.at(240 - 51, 400), kWhite));
            EXPECT_TRUE(near(frame.at(240, 400 + 31), kWhite));
        }
    }
}

// Masks inside masks show the overlap only; after them drawing is unclipped again.
TEST_F(RenderTest, NestedMasksIntersectAndEndWithTheirObject) {
    Stage stage;
    auto outer = std::make_shared<Sprite>();
    auto inner = rectShape(0, 0, 480, 800, 0xFF0000);
    outer->addChild(inner);
    auto outerMask = circleShape(200, 400, 100);
    auto innerMask = circleShape(300, 400, 100);
    stage.addChild(outer);
    stage.addChild(outerMask);
    stage.addChild(innerMask);
    outer->setMask(outerMask);
    inner->setMask(innerMask);
    stage.addChild(rectShape(0, 0, 20, 20, 0x0000FF));
    Frame frame = renderFrame(stage);
    EXPECT_TRUE(near(frame.at(250, 400), kRed));    // in both
    EXPECT_TRUE(near(frame.at(150, 400), kWhite));  // in the outer only
    EXPECT_TRUE(near(frame.at(350, 400), kWhite));  // in the inner only
    EXPECT_TRUE(near(frame.at(10, 10), {0, 0, 255, 255}));
}

// Art as a mask cuts by its solid pixels, not by its rectangle.
TEST_F(RenderTest, ArtMaskCutsByItsSolidPixels) {
    Stage stage;
    auto square = rectShape(0, 0, 480, 800, 0xFF0000);
    auto ball = std::make_shared<Image>(ballRegion(makeTestAtlasPage()));
    ball->x = 240;
    ball->y = 400;
    ball->scaleX = ball->scaleY = 3;
    stage.addChild(square);
    stage.addChild(ball);
    square->setMask(ball);
    Frame frame = renderFrame(stage);
    EXPECT_TRUE(near(frame.at(240, 400), kRed));
    EXPECT_TRUE(near(frame.at(240 - 90, 400 - 90), kWhite));  // the picture's clear corner
    EXPECT_TRUE(near(frame.at(240 - 120, 400), kWhite));
}

}  // namespace
}  // namespace rt::testing
