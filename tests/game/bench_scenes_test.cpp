// The scenes the game opens at once for timing (--bench): the celebration screen's shower held
// at its steady state, with or without the rest of the screen.
#include <gtest/gtest.h>

#include "game/screens/Confetti.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "game/shell/GameApp.h"
#include "game/shell/Kivaro.h"
#include "hosts/HeadlessHost.h"

namespace {

// Past the shower's 150 frames and past the longest life of a piece (2 x 800 / 135 s), so
// the live count has settled.
constexpr int kSteadyFrames = 420;

TEST(BenchScenes, TheShowerIsHeldAtItsSteadyStateAndItsPiecesReported) {
    const struct {
        const char* scene;
        bool restOfScreenShown;
    } cases[] = {{"celebration", true}, {"shower", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        rt::HostSettings settings;
        settings.headless = true;
        settings.audio = false;
        settings.seed = 7;
        settings.assetsFolder = KV_TEST_ASSETS_DIR;
        settings.benchScene = c.scene;
        rt::HeadlessHost host(settings);
        std::string error;
        ASSERT_TRUE(host.start(kv::gameApp(), error)) << error;
        host.stepFrames(kSteadyFrames);

        EXPECT_EQ(kv::Kivaro::GAME_STATE, kv::Kivaro::STATE_OUTPUT);
        auto shell = kv::shellOn(host.stage());
        ASSERT_TRUE(shell && shell->outputScreen());
        const kv::KVFinalDressupOutput& screen = *shell->outputScreen();
        ASSERT_NE(screen.confetti(), nullptr) << "the shower has not faded away";
        const kv::Confetti& confetti = *screen.confetti();
        EXPECT_TRUE(confetti.visible);
        EXPECT_EQ(confetti.alpha, 1.0f) << "the shower is not fading";
        EXPECT_EQ(host.core().benchLoad(), confetti.totalPieces_num);
        EXPECT_GT(confetti.totalPieces_num, 800);
        EXPECT_LT(confetti.totalPieces_num, 1000);
        if (c.restOfScreenShown) {
            for (const char* button : {"btnReplay", "btnSetting"})
                EXPECT_TRUE(screen.getChildByName(button)->visible) << button;
        } else {
            for (const auto& child : screen.children())
                EXPECT_EQ(child->visible, child == screen.confetti()) << child->name;
        }
    }
}

}  // namespace
