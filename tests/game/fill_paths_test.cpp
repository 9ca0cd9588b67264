// The game's screens look the same whichever way the renderer fills their pixels: the fitted
// path (the least program per batch, kept blurs) beside the general one, on the real art.
#include "GameFixture.h"
#include "game/dressup/ColourVariant.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "runtime/core/Env.h"
#include "runtime/render/Renderer.h"

namespace {

using FillPath = rt::Renderer::FillPath;

// The pixels further apart than a rounding step or two, compared channel by channel.
int pixelsThatDiffer(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    int differ = 0;
    for (std::size_t i = 0; i < a.size(); i += 4)
        for (std::size_t c = 0; c < 4; ++c)
            if (std::abs(a[i + c] - b[i + c]) > 2) {
                ++differ;
                break;
            }
    return differ;
}

class FillPathsTest : public GameTest {
  protected:
    std::vector<std::uint8_t> drawnOn(FillPath path) {
        rt::env().renderer->setFillPath(path);
        std::vector<std::uint8_t> pixels = host->screenPixels();
        rt::env().renderer->setFillPath(FillPath::Fitted);
        return pixels;
    }
    // The screen as it is now on both paths.
    int pixelsThatDiffer() {
        const std::vector<std::uint8_t> general = drawnOn(FillPath::General);
        host->screenPixels();  // fills the kept pictures
        return ::pixelsThatDiffer(general, host->screenPixels());
    }
};

TEST_F(FillPathsTest, WelcomeLevelWithAHueAndCelebrationLookTheSame) {
    run("wait 150\n");
    EXPECT_EQ(pixelsThatDiffer(), 0) << "welcome screen";
    run("tap btnPlay\nwait 75\ntap police\nwait 150\ntap btnRandom\nwait 30\n");
    kv::applyHue(*find("topMC"), 120);
    EXPECT_EQ(pixelsThatDiffer(), 0) << "police level with a coloured top";
    run("tap btnDone\nwait 40\n");
    EXPECT_EQ(pixelsThatDiffer(), 0) << "signature pad, the side buttons blurred";
    run("tap btnNext\nwait 75\n");
    EXPECT_EQ(pixelsThatDiffer(), 0) << "celebration screen with confetti";
}

// The celebration's background and baby come from a kept picture, the moving eyes drawn live
// between its parts: frame after frame, the picture kept from the frame before shows the
// screen as it is drawn straight.
TEST_F(FillPathsTest, TheCelebrationFromItsKeptPictureLooksTheSameWhileTheEyesMove) {
    run("wait 150\ntap btnPlay\nwait 75\ntap police\nwait 150\ntap btnRandom\nwait 30\n"
        "tap btnDone\nwait 40\ntap btnNext\nwait 45\n");
    ASSERT_NE(find("confetti"), nullptr);
    find("confetti")->visible = false;  // the eyes alone move
    int framesWithTheEyesMoved = 0;
    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(step);
        const std::vector<std::uint8_t> before = host->screenPixels();
        run("wait 10\n");
        const std::vector<std::uint8_t> kept = host->screenPixels();
        framesWithTheEyesMoved += ::pixelsThatDiffer(before, kept) > 0;
        EXPECT_EQ(::pixelsThatDiffer(drawnOn(FillPath::General), kept), 0);
    }
    EXPECT_GT(framesWithTheEyesMoved, 0);
}

}  // namespace
