#include "GameFixture.h"

#include <functional>

#include "game/levels/KVContainer.h"
#include "game/levels/PlaceholderLevel.h"
#include "game/shell/ClipClass.h"
#include "game/shell/KVMyTransitionManager.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/core/Env.h"
#include "runtime/display/Shape.h"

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
    // The tap's frame shows the old screen alone and the next draws the new screen's picture;
    // the circle grows from the one after.
    frames(expected + 1);
    EXPECT_TRUE(Kivaro::TRANSITION_IS_PLAYING);
    frames(1);
    EXPECT_FALSE(Kivaro::TRANSITION_IS_PLAYING);
    EXPECT_EQ(shell().getChildIndex(shell().container().get()), 0);  // the level at the bottom
    run("back\n");  // in a level the Back key goes to the board
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
}

// Art whose circle is missing, has no width or is far too small to cover the stage soon still
// ends its reveal: the level shows and the Back key works again.
TEST_F(GameTest, ARevealWithoutAGrowingCircleStillEnds) {
    struct Case {
        const char* name;
        std::function<void(rt::Graphics&)> draw;  // none: the clip is empty
        int frames;
    };
    const Case cases[] = {
        {"missing", {}, 1},
        {"zero width", [](rt::Graphics& g) { g.drawRect(0, -10, 0, 20); }, 1},
        {"tiny", [](rt::Graphics& g) { g.drawCircle(0, 0, 0.01f); },
         kv::KVMyTransitionManager::kLongestFrames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rt::env().assets->setClipMaker("Circle", [&c](auto) {
            auto clip = std::make_shared<rt::MovieClip>(nullptr);
            if (c.draw) {
                auto shape = std::make_shared<rt::Shape>();
                shape->graphics.beginFill(0);
                c.draw(shape->graphics);
                clip->addChild(shape);
            }
            return clip;
        });
        startLevelFromBoard(shell(), 3);
        frames(c.frames + 1);  // the tap's frame and the picture's, before the circle grows
        EXPECT_TRUE(Kivaro::TRANSITION_IS_PLAYING);
        frames(1);
        EXPECT_FALSE(Kivaro::TRANSITION_IS_PLAYING);
        ASSERT_NE(shell().container(), nullptr);
        EXPECT_EQ(shell().container()->parent(), &shell());
        EXPECT_EQ(shell().circle(), nullptr);
        run("back\n");
        EXPECT_EQ(Kivaro::GAME_STATE, "selection");
    }
    rt::env().assets->setClipMaker("Circle", {});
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

// A scene drawn without a Back button still gets one, which comes in above the announcement: no
// profession can keep a child on a phone without a Back key.
TEST_F(GameTest, APlaceholderSceneWithoutABackButtonIsGivenOne) {
    frames(1);
    auto scene = kv::createClip<kv::PlaceholderLevel>("BlackPatch");
    ASSERT_EQ(scene->getChildByName("btnBack"), nullptr);
    host->stage().addChild(scene);
    scene->init();
    auto back = scene->getChildByName("btnBack");
    ASSERT_NE(back, nullptr);
    EXPECT_LT(back->x, 0) << "it waits off the screen";
    rt::Event tick{rt::EventType::EnterFrame};
    for (int frame = 0; frame < kv::PlaceholderLevel::kPauseFrames; ++frame)
        scene->onEnter(tick);
    seconds(0.7);
    EXPECT_NEAR(back->x, kv::PlaceholderLevel::kBackButtonX, 0.01);
    EXPECT_EQ(scene->getChildIndex(back.get()), scene->numChildren() - 1);
    EXPECT_EQ(rt::automation::findByPath(host->stage(), "btnBack").object, back.get());
}

// The board to go back to is built ahead while a level is up, and comes back working as a fresh
// board does: a tap picks at once after the first visit's slide, and only after the slide while
// it is still to come.
TEST_F(GameTest, TheBoardBuiltAheadInALevelComesBackAsAFreshOne) {
    frames(1);
    for (bool slides : {false, true}) {
        SCOPED_TRACE(slides ? "the slide to come" : "the slide seen");
        startLevelFromBoard(shell(), 1);
        seconds(2);  // the reveal, then quiet frames
        Kivaro::SHOW_AUTOPAN = slides;
        run("back\ntap police\nwait 5\n");
        EXPECT_EQ(Kivaro::GAME_STATE, slides ? "selection" : "game") << "a tap at once";
        if (slides) run("wait 90\ntap police\nwait 5\n");
        EXPECT_EQ(Kivaro::GAME_STATE, "game");
    }
}

// A level taken down is let go once no reveal plays: after the reveal into the celebration
// screen, and on the next frame after Back to the board.
TEST_F(GameTest, ALevelTakenDownIsLetGoOnceNoRevealPlays) {
    frames(1);
    for (bool toCelebration : {true, false}) {
        SCOPED_TRACE(toCelebration ? "to the celebration screen" : "back to the board");
        startLevelFromBoard(shell(), 1);
        seconds(1);
        ASSERT_FALSE(Kivaro::TRANSITION_IS_PLAYING);
        std::weak_ptr<kv::KVContainer> level = shell().container();
        ASSERT_FALSE(level.expired());
        if (toCelebration)
            shell().createOutputScreen();
        else
            shell().createSelectionScreen();
        EXPECT_EQ(shell().container(), nullptr);
        for (int frame = 0; frame < 60 && Kivaro::TRANSITION_IS_PLAYING; ++frame)
            frames(1);
        ASSERT_FALSE(Kivaro::TRANSITION_IS_PLAYING);
        frames(1);
        EXPECT_TRUE(level.expired());
    }
}
