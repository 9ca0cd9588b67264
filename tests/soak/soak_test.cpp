// A short soak: whole games one after another in one run must leave the game holding what it
// held after the first few.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Soak.h"

namespace {

// After a few games for the allocator and the software GL to settle, the heap may move by 4 MB
// and the resident memory by 16 MB over the rest (about 0.3 and 3 MB were seen): a photo kept
// per game (1.5 MB and more) or a level's art (some 95 MB) left behind shows well beyond that.
// At rest on the welcome screen each game leaves exactly the same display objects and tweens.
TEST(Soak, WholeGamesOneAfterAnotherKeepMemoryObjectsAndTweensFlat) {
    constexpr int kGames = 25;
    constexpr int kSettled = 5;
    constexpr double kHeapSpreadMb = 4;
    constexpr double kResidentSpreadMb = 16;
    soak::Soak run;
    std::vector<soak::Figures> games;
    for (int game = 0; game < kGames; ++game) {
        soak::Figures figures;
        std::string error;
        ASSERT_TRUE(run.playGame(figures, error)) << error;
        games.push_back(figures);
    }
    const soak::Figures& settled = games[kSettled - 1];
    for (const soak::Figures& game : games) {
        SCOPED_TRACE("game " + std::to_string(game.game));
        EXPECT_EQ(game.objects, games.front().objects);
        EXPECT_EQ(game.tweens, games.front().tweens);
        if (game.game <= kSettled) continue;
        EXPECT_LT(game.heapMb - settled.heapMb, kHeapSpreadMb);
        EXPECT_LT(game.rssMb - settled.rssMb, kResidentSpreadMb);
    }
}

}  // namespace
