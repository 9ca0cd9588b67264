#include "tests/render/RenderFixture.h"
#include "tests/render/SceneBuilders.h"

namespace rt::testing {
namespace {

// The stage fills the drawable in both directions, whatever its shape.
TEST_F(RenderTest, ExactFitStretchesTheStageToANonPortraitDrawable) {
    Stage stage;
    stage.addChild(rectShape(0, 0, 240, 400, 0xFF0000));    // the top-left quarter
    stage.addChild(rectShape(470, 790, 10, 10, 0x0000FF));  // the bottom-right corner
    Frame frame = renderFrame(stage, 800, 480);
    EXPECT_TRUE(near(frame.at(0, 0), {255, 0, 0, 255}));
    EXPECT_TRUE(near(frame.at(398, 238), {255, 0, 0, 255}));
    EXPECT_TRUE(near(frame.at(402, 238), {255, 255, 255, 255}));
    EXPECT_TRUE(near(frame.at(398, 242), {255, 255, 255, 255}));
    EXPECT_TRUE(near(frame.at(799, 479), {0, 0, 255, 255}));
    EXPECT_TRUE(near(frame.at(780, 479), {255, 255, 255, 255}));
}

// A window turned on its side: the same renderer told the new size stretches to it.
TEST_F(RenderTest, ExactFitFollowsANewDrawableSize) {
    Stage stage;
    stage.addChild(rectShape(0, 0, 240, 400, 0xFF0000));
    platform::HeadlessGL& context = gl(480, 800);
    Renderer renderer(480, 800);
    renderer.render(stage);
    context.resize(1000, 500);
    renderer.setDrawableSize(1000, 500);
    renderer.render(stage);
    Frame frame{1000, 500, context.readPixels()};
    EXPECT_TRUE(near(frame.at(498, 248), {255, 0, 0, 255}));
    EXPECT_TRUE(near(frame.at(502, 248), {255, 255, 255, 255}));
    EXPECT_TRUE(near(frame.at(498, 252), {255, 255, 255, 255}));
}

TEST(AtlasScale, TwiceTheArtAboveAboutOneAndAHalfTimesTheStage) {
    struct Case {
        int width, height, scale;
    };
    for (Case c : {Case{480, 800, 1},
                   {720, 1200, 1},
                   {480, 1280, 2},
                   {1080, 1920, 2},
                   {1280, 720, 2},
                   {320, 480, 1}})
        EXPECT_EQ(Renderer::atlasScaleFor(c.width, c.height), c.scale)
            << c.width << "x" << c.height;
}

}  // namespace
}  // namespace rt::testing
