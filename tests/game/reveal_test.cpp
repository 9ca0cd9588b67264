#include <algorithm>
#include <cstdlib>

#include "GameFixture.h"
#include "game/levels/KVContainer.h"
#include "game/shell/KVMyTransitionManager.h"
#include "runtime/display/Stage.h"
#include "runtime/render/KeptPictures.h"
#include "runtime/render/Renderer.h"

using kv::Kivaro;

namespace {

struct Difference {
    double mean = 0;      // per channel, over the whole screen
    double farShare = 0;  // share of pixels with a channel more than 48 apart
};

Difference compare(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    Difference d;
    long far = 0, sum = 0;
    for (std::size_t i = 0; i < a.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            int off = std::abs(a[i + c] - b[i + c]);
            sum += off;
            worst = std::max(worst, off);
        }
        if (worst > 48) ++far;
    }
    d.mean = static_cast<double>(sum) / static_cast<double>(a.size());
    d.farShare = static_cast<double>(far) / static_cast<double>(a.size() / 4);
    return d;
}

// The reveal's pictures stay on the display; the same frames drawn from pictures read back
// into memory, 4 times supersampled (the way photos are taken), look the same.
TEST_F(GameTest, TheRevealLooksAsItDidWithPicturesReadBack) {
    rt::Renderer* renderer = rt::env().renderer;
    ASSERT_NE(renderer, nullptr);
    frames(1);
    shell().createSelectionScreen();
    frames(5);
    auto oldScreen = std::make_shared<rt::BitmapData>(480, 800, true, 0);
    renderer->drawToBitmap(shell(), *oldScreen);
    Kivaro::CURRENT_LEVEL = 1;
    shell().startGame();
    auto newScreen = std::make_shared<rt::BitmapData>(480, 800, true, 0);
    renderer->drawToBitmap(*shell().container(), *newScreen);

    auto* holder = dynamic_cast<rt::Bitmap*>(shell().getChildAt(0).get());
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->bitmapData->isOnDisplay());
    auto* manager = dynamic_cast<kv::KVMyTransitionManager*>(
        shell().getChildAt(shell().numChildren() - 1).get());
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->bim1->bitmapData->isOnDisplay());
    const auto onDisplay = std::pair{holder->bitmapData, manager->bim1->bitmapData};

    for (int frame : {1, 3, 6}) {
        SCOPED_TRACE("frame " + std::to_string(frame) + " of the reveal");
        while (host->core().frame() < frame + 6)
            frames(1);
        ASSERT_TRUE(Kivaro::TRANSITION_IS_PLAYING);
        std::vector<std::uint8_t> shown = host->screenPixels();
        holder->bitmapData = oldScreen;
        manager->bim1->bitmapData = newScreen;
        std::vector<std::uint8_t> readBack = host->screenPixels();
        holder->bitmapData = onDisplay.first;
        manager->bim1->bitmapData = onDisplay.second;
        Difference d = compare(shown, readBack);
        EXPECT_LT(d.mean, 1.5);
        EXPECT_LT(d.farShare, 0.002);
    }
}

}  // namespace

// The celebration screen stands still under its confetti: the pictures it is shown from are
// made as it is drawn into its reveal's picture, so its first frame on the display after the
// reveal is already drawn from them, and looks as the screen drawn straight does.
TEST_F(GameTest, TheCelebrationIsShownFromItsRevealsPicturesOnItsFirstFrame) {
    rt::Renderer* renderer = rt::env().renderer;
    ASSERT_NE(renderer, nullptr);
    auto playReveal = [&] {
        for (int guard = 0; guard < 200 && Kivaro::TRANSITION_IS_PLAYING; ++guard)
            frames(1);
        ASSERT_FALSE(Kivaro::TRANSITION_IS_PLAYING);
    };
    frames(1);
    shell().createSelectionScreen();
    frames(5);
    Kivaro::CURRENT_LEVEL = 1;
    shell().startGame();
    playReveal();
    frames(30);
    host->screenPixels();
    shell().createOutputScreen();
    playReveal();

    const std::vector<std::uint8_t> first = host->screenPixels();
    const int firstCalls = renderer->drawCalls();
    for (int i = 0; i < rt::render::KeptPictures::kSettledDrawings; ++i)
        host->screenPixels();
    EXPECT_EQ(firstCalls, renderer->drawCalls()) << "drawn as at rest";
    renderer->setFillPath(rt::Renderer::FillPath::General);
    const std::vector<std::uint8_t> straight = host->screenPixels();
    renderer->setFillPath(rt::Renderer::FillPath::Fitted);
    Difference d = compare(first, straight);
    EXPECT_LT(d.mean, 1.5);
    EXPECT_LT(d.farShare, 0.002);
}
