#include "GameFixture.h"

#include "game/levels/KVContainer.h"
#include "game/levels/PlaceholderLevel.h"

using kv::Kivaro;

namespace {

// Starts level `level` the way the board does when a profession is picked.
void startLevelFromBoard(kv::Kivaro& shell, int level) {
    shell.createSelectionScreen();
    Kivaro::CURRENT_LEVEL = level;
    shell.startGame();
}

}  // namespace

TEST_F(GameTest, PlaceholderDarkensAfterTwentyFiveFramesAndBackReturnsToTheBoard) {
    frames(1);
    startLevelFromBoard(shell(), 3);
    EXPECT_EQ(Kivaro::GAME_STATE, "game");
    EXPECT_TRUE(Kivaro::TRANSITION_IS_PLAYING);
    auto* level = dynamic_cast<kv::PlaceholderLevel*>(shell().container()->step().get());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->className, "KVArtistProffession");
    frames(24);
    EXPECT_EQ(level->getChildByName("BlackPatch"), nullptr);
    EXPECT_TRUE(level->canShow);
    frames(1);
    EXPECT_FALSE(level->canShow);
    seconds(0.7);  // the fade and the Back button's slide
    EXPECT_FALSE(Kivaro::TRANSITION_IS_PLAYING);
    auto back = level->getChildByName("btnBack");
    ASSERT_NE(back, nullptr);
    EXPECT_NEAR(back->x, 38, 0.01);
    EXPECT_EQ(level->getChildIndex(back.get()), level->numChildren() - 1);
    clearLog();
    run("tap btnBack\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
    EXPECT_EQ(shell().container(), nullptr);
    EXPECT_EQ(soundsPlayed().back(), "ClickSound");
}

TEST_F(GameTest, TheRevealEndsOnTheFrameTheCircleCoversTheStage) {
    frames(1);
    startLevelFromBoard(shell(), 2);
    auto circle = shell().circle();
    ASSERT_NE(circle, nullptr);
    float width = circle->width() / circle->scaleX;
    int expected = 0;
    while ((1 + 0.9f * expected) * width < 1000)
        ++expected;
    frames(expected - 1);
    EXPECT_TRUE(Kivaro::TRANSITION_IS_PLAYING);
    frames(1);
    EXPECT_FALSE(Kivaro::TRANSITION_IS_PLAYING);
    EXPECT_EQ(shell().getChildIndex(shell().container().get()), 0);  // the level at the bottom
    run("back\n");  // in a level the Back key goes to the board
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
}

TEST_F(GameTest, BackKeyDuringTheRevealDoesNothing) {
    frames(1);
    startLevelFromBoard(shell(), 5);
    run("back\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "game");
    EXPECT_NE(shell().container(), nullptr);
}

TEST_F(GameTest, LeavingALevelStopsEveryClipInIt) {
    frames(1);
    startLevelFromBoard(shell(), 13);
    auto level = shell().container()->step();
    auto nested = std::make_shared<rt::MovieClip>();
    auto holder = std::make_shared<rt::Sprite>();
    auto inner = std::make_shared<rt::MovieClip>();
    holder->addChild(inner);
    nested->addChild(holder);
    level->addChild(nested);
    inner->play();
    nested->play();
    kv::KVContainer::stopAll(*level);
    EXPECT_FALSE(inner->isPlaying());
    EXPECT_FALSE(nested->isPlaying());
}
