#include "runtime/display/Bitmap.h"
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

// A bitmap cut by one plain shape, as a reveal's picture is by its circle, is drawn in one pass
// through the shape's own triangles, and looks as the stencil cuts it: where the shape reaches
// past the bitmap too, and for a picture kept on a display twice the stage's size.
TEST_F(RenderTest, ABitmapCutByOneShapeLooksAsTheStencilCutsIt) {
    struct Case {
        const char* name;
        float scale, x, y;     // the bitmap on the stage
        float cx, cy, radius;  // the circle
        bool onDisplay;
        int displayScale;
    };
    const Case cases[] = {
        {"covering the stage", 1, 0, 0, 240, 400, 150, false, 1},
        {"reaching past its corner", 0.6f, 100, 100, 360, 560, 140, false, 1},
        {"on a display at 2x", 1, 0, 0, 240, 400, 300, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int width = 480 * c.displayScale, height = 800 * c.displayScale;
        platform::HeadlessGL& context = gl(width, height);
        Renderer renderer(width, height);
        std::shared_ptr<Stage> scene = makeTestScene(renderer);
        auto picture = c.onDisplay ? BitmapData::onDisplay(480, 800)
                                   : std::make_shared<BitmapData>(480, 800, true, 0);
        renderer.drawToBitmap(*scene, *picture);
        auto drawCut = [&](bool byStencil, int& calls) {
            Stage stage;
            auto bitmap = std::make_shared<Bitmap>(picture, true);
            bitmap->x = c.x;
            bitmap->y = c.y;
            bitmap->scaleX = bitmap->scaleY = c.scale;
            auto mask = std::make_shared<Sprite>();
            mask->addChild(circleShape(c.cx, c.cy, c.radius));
            // A second shape, off the stage, leaves the cutting to the stencil.
            if (byStencil) mask->addChild(rectShape(-100, -100, 10, 10, 0));
            stage.addChild(bitmap);
            stage.addChild(mask);
            bitmap->setMask(mask);
            glBindFramebuffer(GL_FRAMEBUFFER, context.framebuffer());
            renderer.render(stage);
            calls = renderer.drawCalls();
            return Frame{width, height, context.readPixels()};
        };
        int onePass = 0, stencil = 0;
        const Frame cut = drawCut(false, onePass), reference = drawCut(true, stencil);
        EXPECT_LT(onePass, stencil);
        int differing = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (!near(cut.at(x, y), reference.at(x, y))) ++differing;
        EXPECT_EQ(differing, 0);
        const int s = c.displayScale;
        EXPECT_TRUE(near(cut.at(static_cast<int>(c.cx) * s, static_cast<int>(c.cy) * s),
                         reference.at(static_cast<int>(c.cx) * s, static_cast<int>(c.cy) * s)));
        EXPECT_TRUE(near(cut.at(2 * s, 2 * s), kWhite)) << "outside the circle";
    }
}

}  // namespace
}  // namespace rt::testing
