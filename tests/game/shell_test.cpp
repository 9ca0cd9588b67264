/*
 * Runs the game for one frame, then checks the welcome screen through the sound log and the host's
 * exit state.
 */
#include "GameFixture.h"

#include "game/audio/KVSoundController.h"

using kv::Kivaro;

TEST_F(GameTest, OpensOnTheWelcomeScreenWithItsMusic) {
    frames(1);
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
    ASSERT_NE(shell().welcome(), nullptr);
    auto music = logOf("sound");
    // Ends the test on an empty log, because front() below needs an entry.
    ASSERT_FALSE(music.empty());
    EXPECT_EQ(music.front()["asset"], "WelcomeSound");
    EXPECT_NEAR(music.front()["volume"].get<double>(), 0.6 * 0.8, 1e-9);
}

TEST_F(GameTest, BackKeyOnTheWelcomeScreenEndsTheApp) {
    frames(1);
    run("back\n");
    EXPECT_TRUE(host->exitRequested());
    EXPECT_EQ(host->exitCode(), 0);
}
