// One child's road through the game, from the launch to the end, through real input only.
#include "MenuFixture.h"

#include "game/audio/KVSoundController.h"
#include "game/levels/KVContainer.h"

using kv::Kivaro;
using kv::KVSoundController;

TEST_F(MenuTest, FromLaunchThroughEveryScreenToTheEnd) {
    // The title builds itself; until it is complete a tap on play does nothing.
    frames(kTitleFrames - 3);
    run("tap btnPlay\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
    frames(3);

    // Play: the board pans into view over 2 seconds.
    run("tap btnPlay\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
    EXPECT_TRUE(Kivaro::SHOW_AUTOPAN == false);
    seconds(2.2);

    // A finger held 10 frames pulses the board under it; lifted without moving, it picks nothing.
    rt::DisplayObject* farmer = find("farmer");
    ASSERT_NE(farmer, nullptr);
    run("press farmer\nwait 12\n");
    EXPECT_GT(farmer->scaleX, 1);
    run("release farmer\nwait 30\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");

    // A flick up, let go beside the boards, throws the strip to its end, where the painter shows.
    run("press 240 700\nwait 1\nmove 300 550\nwait 1\nmove 460 400\nrelease 460 400\n");
    seconds(10);
    rt::DisplayObject* painter = find("painter");
    ASSERT_NE(painter, nullptr);
    rt::Point onPainter = rt::automation::tapPoint(*painter);
    ASSERT_GT(onPainter.y, 112);
    ASSERT_LT(onPainter.y, 794);
    run("press painter\n");

    // Released over the painter: level 3 with the artist's own sound.
    clearLog();
    run("release painter\n");
    EXPECT_EQ(Kivaro::CURRENT_LEVEL, 3);
    EXPECT_EQ(Kivaro::GAME_STATE, "game");
    EXPECT_TRUE(effectPlayed(KVSoundController::SOUND_ARTIST1));

    // The placeholder darkens after 25 frames and its Back button leads back to the board.
    frames(24);
    auto* level = shell().container()->step().get();
    EXPECT_EQ(level->getChildByName("BlackPatch"), nullptr);
    frames(1 + 25);
    EXPECT_NE(find("btnBack"), nullptr);
    run("tap btnBack\nwait 2\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");

    // The Back key on the board returns to the welcome screen, now at rest at once.
    run("back\nwait 2\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
    EXPECT_EQ(screensUp(), 1);

    // Credits and instructions open from the settings panel and close again.
    openPanel();
    run("tap btnCredits\nwait 2\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "credits");
    run("tap btnClose\nwait 2\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
    openPanel();
    run("tap btnInstructions\nwait 2\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "inst");
    run("tap btnBack\nwait 2\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
    EXPECT_EQ(screensUp(), 1);

    // The Back key on the welcome screen ends the app, with exit code 0.
    run("back\n");
    EXPECT_TRUE(host->exitRequested());
    EXPECT_EQ(host->exitCode(), 0);
}
