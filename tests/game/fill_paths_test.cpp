// The game's screens look the same whichever way the renderer fills their pixels: the fitted
// path (the least program per batch, kept blurs) beside the general one, on the real art.
#include <string>
#include <vector>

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

// Screens drawn from kept pictures of themselves, with what moves drawn live between their
// parts: each play step ends on a frame shown from pictures kept on the frame before, or made
// again where something in them changed, and it shows the screen as it is drawn straight.
struct KeptScreen {
    const char* id;
    const char* reach;
    const char* hidden;  // what is hidden so that the steps show what they move, or null
    std::vector<const char*> steps;
};

const KeptScreen kKeptScreens[] = {
    {"CelebrationWhileTheEyesMove",
     "wait 150\ntap btnPlay\nwait 75\ntap police\nwait 150\ntap btnRandom\nwait 30\n"
     "tap btnDone\nwait 40\ntap btnNext\nwait 45\n",
     "confetti", std::vector<const char*>(8, "wait 10\n")},
    {"PoliceLevelWhileAFingerDragsTheTopsPicksAndSigns",
     "wait 150\ntap btnPlay\nwait 75\ntap police\nwait 150\n",
     nullptr,
     {"tap mc/opt3\nwait 20\n", "press 300 750\nmove 260 750\nmove 220 750\n",
      "move 180 750\nwait 1\n", "release 180 750\nwait 12\n", "tap btnRandom\nwait 3\n",
      "wait 12\n", "tap btnDone\nwait 40\n", "press 150 500\nmove 200 520\nmove 260 500\n",
      "move 300 530\nrelease 300 530\nwait 2\n"}},
};

class KeptScreensTest : public FillPathsTest, public ::testing::WithParamInterface<KeptScreen> {};

TEST_P(KeptScreensTest, LookTheSameStepAfterStep) {
    const KeptScreen& screen = GetParam();
    run(screen.reach);
    if (screen.hidden) {
        ASSERT_NE(find(screen.hidden), nullptr);
        find(screen.hidden)->visible = false;
    }
    int stepsThatChangedTheScreen = 0;
    for (const char* step : screen.steps) {
        SCOPED_TRACE(step);
        const std::vector<std::uint8_t> before = host->screenPixels();
        run(step);
        const std::vector<std::uint8_t> kept = host->screenPixels();
        stepsThatChangedTheScreen += ::pixelsThatDiffer(before, kept) > 0;
        EXPECT_EQ(::pixelsThatDiffer(drawnOn(FillPath::General), kept), 0);
    }
    EXPECT_GT(stepsThatChangedTheScreen, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, KeptScreensTest, ::testing::ValuesIn(kKeptScreens),
                         [](const auto& param) { return std::string(param.param.id); });

}  // namespace
