// The window's loop draws a frame only when it would look different from the one on show.
#include "MenuFixture.h"

#include "game/screens/KVSelectionScreen.h"
#include "hosts/FrameLoop.h"
#include "platform/Window.h"
#include "runtime/core/Env.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/Renderer.h"
#include "runtime/tween/Juggler.h"

using kv::Kivaro;

namespace {

// A window that counts the frames shown and hands over the taps and uncoverings queued.
class CountingWindow final : public platform::Window {
  public:
    platform::Size drawableSize() const override { return {480, 800}; }
    void swap() override { ++framesShown; }
    void pollEvents(platform::EventSink& sink) override {
        for (const rt::Point& at : taps) {
            sink.pointerDown(at.x, at.y, 0);
            sink.pointerUp(at.x, at.y, 0);
        }
        taps.clear();
        if (uncovered) sink.exposed();
        uncovered = false;
    }
    void setCursor(platform::Cursor) override {}

    int framesShown = 0;
    std::vector<rt::Point> taps;
    bool uncovered = false;
};

class StillFramesTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        waitForTitle();
        // The headless host's GL context is current by now.
        renderer = std::make_unique<rt::Renderer>(480, 800);
        loop = std::make_unique<rt::FrameLoop>(host->core(), window, *renderer, host->services());
    }
    // The frames shown over `passes` passes of the loop at 60 a second.
    int shownOver(int passes) {
        const int before = window.framesShown;
        for (int i = 0; i < passes; ++i) {
            host->services().advanceMs(1000.0 / 60);
            loop->step();
        }
        return window.framesShown - before;
    }

    CountingWindow window;
    std::unique_ptr<rt::Renderer> renderer;
    std::unique_ptr<rt::FrameLoop> loop;
};

}  // namespace

// The welcome screen's eyes move on every frame of the game: each is drawn once, however
// often the display refreshes. The board at rest is still and draws nothing; a tween or a tap
// shows in the next frame, and an uncovered window is drawn again.
TEST_F(StillFramesTest, AStillScreenDrawsNoFramesAndEveryChangeShowsInTheNext) {
    EXPECT_EQ(shownOver(1), 1);  // the first frame in the window
    EXPECT_EQ(shownOver(60), 30) << "the welcome screen's eyes, at 30 frames a second";

    run("tap btnPlay\nwait 90\n");
    shownOver(1);
    EXPECT_EQ(shownOver(60), 0) << "the board at rest";

    auto* juggler = rt::env().juggler;
    juggler->to(shell().selectionScreen(), 0.2, {{rt::TweenProp::Alpha, 0.5}});
    EXPECT_EQ(shownOver(12), 12) << "the tween, on every pass";
    EXPECT_EQ(shownOver(30), 0) << "the tween has ended";

    window.uncovered = true;
    EXPECT_EQ(shownOver(1), 1) << "the window uncovered";
    EXPECT_EQ(shownOver(10), 0);

    // A picture drawn on the GPU shows each new drawing into it.
    auto picture = rt::BitmapData::onDisplay(480, 800);
    auto shownPicture = std::make_shared<rt::Bitmap>(picture);
    renderer->drawToBitmap(*shell().selectionScreen(), *picture);
    shell().selectionScreen()->addChild(shownPicture);
    EXPECT_EQ(shownOver(1), 1) << "the picture put on the board";
    EXPECT_EQ(shownOver(10), 0) << "the picture at rest";
    renderer->drawToBitmap(*shell().selectionScreen(), *picture);
    EXPECT_EQ(shownOver(1), 1) << "the picture drawn again";
    shell().selectionScreen()->removeChild(shownPicture.get());
    shownOver(1);

    window.taps.push_back(rt::automation::tapPoint(*find("farmer")));
    EXPECT_EQ(shownOver(1), 1) << "the tap on a board";
    EXPECT_EQ(Kivaro::GAME_STATE, "game");
}

// A reveal is drawn once per frame of the game, however often the display refreshes, but for
// the frame that draws the new screen's picture: it shows nothing new and is not drawn at all.
TEST_F(StillFramesTest, ARevealIsDrawnOncePerGameFrameButForItsPictureFrame) {
    run("tap btnPlay\nwait 90\n");
    shownOver(2);
    window.taps.push_back(rt::automation::tapPoint(*find("farmer")));
    const int firstFrame = host->core().frame();
    int shown = 0;
    for (int pass = 0; pass < 400 && (pass == 0 || Kivaro::TRANSITION_IS_PLAYING); ++pass)
        shown += shownOver(1);
    ASSERT_FALSE(Kivaro::TRANSITION_IS_PLAYING);
    const int gameFrames = host->core().frame() - firstFrame;
    EXPECT_GT(gameFrames, 5);
    EXPECT_EQ(shown, gameFrames - 1);
}
