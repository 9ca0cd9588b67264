#include "runtime/display/Bitmap.h"
#include "runtime/render/KeptPictures.h"
#include "tests/render/RenderFixture.h"
#include "tests/render/SceneBuilders.h"

namespace rt::testing {
namespace {

struct PixelWanted {
    int x, y;
    std::uint32_t argb;
};

void expectPixels(const BitmapData& bitmap, std::initializer_list<PixelWanted> wanted) {
    for (const PixelWanted& w : wanted)
        EXPECT_EQ(bitmap.getPixel32(w.x, w.y), w.argb) << "at (" << w.x << ", " << w.y << ")";
}

class DrawToBitmapTest : public RenderTest {
  protected:
    DrawToBitmapTest() : renderer(gl().width(), gl().height()) {}

    // A stage with a blue backdrop and, on top, a group at (100, 50), scaled 3, holding a red
    // square at (10, 10) of 20 x 20.
    void SetUp() override {
        stage.addChild(rectShape(0, 0, 480, 800, 0x0000FF));
        group->x = 100;
        group->y = 50;
        group->scaleX = group->scaleY = 3;
        group->alpha = 0.5f;
        group->addChild(rectShape(10, 10, 20, 20, 0xFF0000));
        stage.addChild(group);
    }

    void TearDown() override {
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "GL refused a call";
    }

    Renderer renderer;
    Stage stage;
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
};

// Only the subtree, in its own coordinates: no backdrop, no position, scale or alpha of its
// own; what the drawing leaves alone stays as it was.
TEST_F(DrawToBitmapTest, HoldsExactlyTheSubtreeInItsOwnSpace) {
    BitmapData bitmap(64, 64, true, 0x00000000);
    renderer.drawToBitmap(*group, bitmap);
    expectPixels(bitmap, {{20, 20, 0xFFFF0000},
                          {10, 10, 0xFFFF0000},
                          {29, 29, 0xFFFF0000},
                          {9, 20, 0},
                          {30, 20, 0},
                          {50, 50, 0}});
}

// A capture in two halves shows the tree as it was when it started, however it changed before
// it was read back; a third capture waiting lets go of the oldest.
TEST_F(DrawToBitmapTest, ACaptureReadBackLaterShowsTheTreeAsItWasWhenItStarted) {
    BitmapData first(64, 64, true, 0x00000000), second(64, 64, true, 0x00000000),
        third(64, 64, true, 0x00000000);
    const std::uint64_t oldest = renderer.startCapture(*group, first);
    const std::uint64_t middle = renderer.startCapture(*group, second);
    group->getChildAt(0)->visible = false;
    const std::uint64_t newest = renderer.startCapture(*group, third);
    EXPECT_FALSE(renderer.finishCapture(oldest, first)) << "let go for the third";
    EXPECT_TRUE(renderer.finishCapture(middle, second));
    EXPECT_TRUE(renderer.finishCapture(newest, third));
    EXPECT_FALSE(renderer.finishCapture(newest, third)) << "read back once";
    expectPixels(first, {{20, 20, 0}});
    expectPixels(second, {{20, 20, 0xFFFF0000}, {9, 20, 0}});
    expectPixels(third, {{20, 20, 0}});
}

// Capture after capture at each supersampling, with buffers made ready ahead or without: none
// keeps anything of the picture before. Buffers made ready stay until let go, and serve every
// capture without more being made; otherwise none is held once a capture is read back (a
// photo's are as large as the screen or larger), nor once given up for a third.
TEST_F(DrawToBitmapTest, CapturesHoldFramebuffersOnlyWhileMadeReady) {
    for (int supersample : {1, 2, 4})
        for (bool ready : {false, true}) {
            SCOPED_TRACE(std::to_string(supersample) + (ready ? "x, made ready" : "x"));
            if (ready) renderer.prepareCapture(64, 64, supersample);
            if (ready) renderer.prepareCapture(64, 64, supersample);
            const long readyPixels = renderer.offscreenPixels();
            EXPECT_EQ(readyPixels > 0, ready);
            group->getChildAt(0)->visible = true;
            BitmapData first(64, 64, true, 0x00000000), second(64, 64, true, 0x00000000);
            const std::uint64_t started = renderer.startCapture(*group, first, {}, supersample);
            if (ready) renderer.letGoOfCaptureBuffers();
            EXPECT_TRUE(renderer.finishCapture(started, first));
            EXPECT_EQ(renderer.offscreenPixels(), 0) << "let go while a capture waited, or after";
            if (ready) renderer.prepareCapture(64, 64, supersample);
            group->getChildAt(0)->visible = false;
            EXPECT_TRUE(renderer.finishCapture(
                renderer.startCapture(*group, second, {}, supersample), second));
            expectPixels(first, {{20, 20, 0xFFFF0000}, {9, 20, 0}});
            expectPixels(second, {{20, 20, 0}});
            EXPECT_EQ(renderer.offscreenPixels(), readyPixels);
            renderer.letGoOfCaptureBuffers();
            EXPECT_EQ(renderer.offscreenPixels(), 0);
        }
    BitmapData given(64, 64, true, 0x00000000), up(64, 64, true, 0x00000000);
    for (int started = 0; started < 3; ++started)
        renderer.startCapture(*group, started < 2 ? given : up);
    renderer.finishCapture(renderer.startCapture(*group, up), up);
    EXPECT_EQ(renderer.offscreenPixels(), 64L * 64 * 16) << "the one left waiting, at 4x";
}

TEST_F(DrawToBitmapTest, PaintsOverWhatTheBitmapHeldThroughTheTransform) {
    BitmapData photo(64, 64, false, 0xFFFFFFFF);
    photo.setPixel32(60, 60, 0xFF00FF00);
    renderer.drawToBitmap(*group, photo, Matrix{1, 0, 0, 1, 20, 0});
    expectPixels(
        photo,
        {{35, 20, 0xFFFF0000}, {25, 20, 0xFFFFFFFF}, {60, 60, 0xFF00FF00}, {0, 0, 0xFFFFFFFF}});
}

// Supersampling smooths edges that fall inside a pixel: a square from x 10.5 half covers
// pixel 10.
TEST_F(DrawToBitmapTest, SmoothsEdgesInsidePixels) {
    BitmapData bitmap(64, 64, true, 0x00000000);
    group->removeChildren();
    group->addChild(rectShape(10.5f, 10, 20, 20, 0xFF0000));
    renderer.drawToBitmap(*group, bitmap);
    EXPECT_NEAR(static_cast<int>(bitmap.getPixel32(10, 20) >> 24), 128, 2);
    EXPECT_EQ(bitmap.getPixel32(11, 20), 0xFFFF0000u);
}

// Masks inside the subtree cut the picture as they cut the screen, scissor and stencil alike.
TEST_F(DrawToBitmapTest, MasksInsideTheSubtreeCutThePicture) {
    for (bool round : {false, true}) {
        SCOPED_TRACE(round ? "circle" : "rectangle");
        auto holder = std::make_shared<Sprite>();
        auto square = rectShape(0, 0, 64, 64, 0xFF0000);
        auto mask = round ? circleShape(40, 20, 10) : rectShape(30, 10, 20, 20, 0);
        holder->addChild(square);
        holder->addChild(mask);
        square->setMask(mask);
        BitmapData bitmap(64, 64, true, 0x00000000);
        renderer.drawToBitmap(*holder, bitmap);
        // Inside the mask, below it and left of it.
        expectPixels(bitmap, {{40, 20, 0xFFFF0000}, {40, 45, 0}, {10, 20, 0}});
    }
}

// A picture taken from the stage and shown again looks like the stage.
TEST_F(DrawToBitmapTest, PictureOfTheStageShowsLikeTheStage) {
    auto picture = std::make_shared<BitmapData>(480, 800, true, 0);
    renderer.drawToBitmap(stage, *picture);
    Stage shown;
    shown.addChild(std::make_shared<Bitmap>(picture));
    Frame live = renderFrame(stage), replay = renderFrame(shown);
    for (auto [x, y] : {std::pair{5, 5}, {100 + 45, 50 + 45}, {100 + 31, 50 + 45}})
        EXPECT_TRUE(near(replay.at(x, y), live.at(x, y)));
}

// A picture kept on the display is drawn at the display's resolution: shown again, it gives
// back the live frame pixel for pixel, at twice the stage's size too. A second drawing goes
// over the first, which stays where it leaves it alone.
TEST_F(DrawToBitmapTest, PictureOnTheDisplayShowsLikeTheStageAtItsResolution) {
    for (int scale : {1, 2}) {
        SCOPED_TRACE("display " + std::to_string(scale) + "x");
        platform::HeadlessGL& context = gl(480 * scale, 800 * scale);
        Renderer onDisplay(480 * scale, 800 * scale);
        auto picture = BitmapData::onDisplay(480, 800);
        onDisplay.drawToBitmap(stage, *picture);
        auto dot = std::make_shared<Sprite>();
        dot->addChild(rectShape(400, 700, 10, 10, 0x00FF00));
        onDisplay.drawToBitmap(*dot, *picture);
        EXPECT_EQ(picture->getPixel32(5, 5), 0u);  // nothing of it in memory
        stage.addChild(dot);
        Stage shown;
        shown.addChild(std::make_shared<Bitmap>(picture));
        glBindFramebuffer(GL_FRAMEBUFFER, context.framebuffer());
        onDisplay.render(stage);
        Frame live{context.width(), context.height(), context.readPixels()};
        onDisplay.render(shown);
        Frame replay{context.width(), context.height(), context.readPixels()};
        stage.removeChild(dot.get());
        int differing = 0;
        for (int y = 0; y < live.height; ++y)
            for (int x = 0; x < live.width; ++x)
                if (!near(replay.at(x, y), live.at(x, y), 1)) ++differing;
        EXPECT_EQ(differing, 0);
        EXPECT_TRUE(near(replay.at(405 * scale, 705 * scale), {0, 255, 0, 255}));
    }
}

// A picture of the screen the display shows now is cut as the display cuts it, so the pictures
// the display keeps of its objects serve it (here one that reaches past the display's edges):
// it takes no more drawing than a frame at rest, where a tree new to the display is drawn
// again, and shows the same pixels.
TEST_F(DrawToBitmapTest, PictureOfTheShownScreenIsDrawnFromThePicturesTheDisplayKeeps) {
    Stage screen;
    auto kept = std::make_shared<Sprite>();
    kept->addChild(rectShape(-40, 300, 560, 200, 0x3366CC));
    kept->addChild(circleShape(240, 400, 80, 0xFFCC00));
    // Two pictures of their own: drawn straight, the group takes more than one call.
    for (std::uint32_t argb : {0xFFFF0000u, 0xFF00FF00u}) {
        auto dot = std::make_shared<Bitmap>(std::make_shared<BitmapData>(16, 16, false, argb));
        dot->x = argb == 0xFFFF0000u ? 200 : 260;
        dot->y = 390;
        kept->addChild(dot);
    }
    kept->cacheAsBitmap = true;
    screen.addChild(kept);
    platform::HeadlessGL& context = gl();
    for (int frame = 0; frame <= render::KeptPictures::kSettledDrawings; ++frame)
        renderer.render(screen);
    const int atRest = renderer.drawCalls();
    Frame live{context.width(), context.height(), context.readPixels()};

    auto fresh = BitmapData::onDisplay(480, 800);
    renderer.drawToBitmap(screen, *fresh);
    EXPECT_GT(renderer.drawCalls(), atRest);
    auto picture = BitmapData::onDisplay(480, 800);
    renderer.drawShownScreen(screen, *picture);
    EXPECT_EQ(renderer.drawCalls(), atRest);

    Stage shown;
    shown.addChild(std::make_shared<Bitmap>(picture));
    glBindFramebuffer(GL_FRAMEBUFFER, context.framebuffer());
    renderer.render(shown);
    Frame replay{context.width(), context.height(), context.readPixels()};
    int differing = 0;
    for (int y = 0; y < live.height; ++y)
        for (int x = 0; x < live.width; ++x)
            if (!near(replay.at(x, y), live.at(x, y), 1)) ++differing;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace rt::testing
