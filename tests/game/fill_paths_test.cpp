// The game's screens look the same whichever way the renderer fills their pixels: the fitted
// path (the least program per batch, kept blurs) beside the general one, on the real art.
#include "GameFixture.h"
#include "game/dressup/ColourVariant.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "runtime/core/Env.h"
#include "runtime/render/Renderer.h"

namespace {

using FillPath = rt::Renderer::FillPath;

class FillPathsTest : public GameTest {
  protected:
    // The screen as it is now on both paths, compared channel by channel; the pixels further
    // apart than a rounding step or two.
    int pixelsThatDiffer() {
        rt::Renderer& renderer = *rt::env().renderer;
        renderer.setFillPath(FillPath::General);
        const std::vector<std::uint8_t> general = host->screenPixels();
        renderer.setFillPath(FillPath::Fitted);
        host->screenPixels();  // fills the kept blurs
        const std::vector<std::uint8_t> fitted = host->screenPixels();
        int differ = 0;
        for (std::size_t i = 0; i < general.size(); i += 4)
            for (std::size_t c = 0; c < 4; ++c)
                if (std::abs(general[i + c] - fitted[i + c]) > 2) {
                    ++differ;
                    break;
                }
        return differ;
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

}  // namespace
