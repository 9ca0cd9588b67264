#include "MenuFixture.h"

#include <cstdlib>

#include "game/audio/KVSoundController.h"
#include "game/menus/KVWelcome.h"
#include "game/menus/WelcomeTitle.h"
#include "game/shell/BuildSettings.h"

using kv::Kivaro;
using kv::KVSoundController;

namespace {

struct Piece {
    const char* name;
    float x, y;
};
// Where the title pieces rest, in the welcome screen's space.
constexpr Piece kRestingPieces[] = {{"threeMC", 240, 36.4f},
                                    {"oneMC", 356.9f, 238},
                                    {"twoMC", 197.5f, 238},
                                    {"cap", 390, 120},
                                    {"btnSetting", 427, 752}};

}  // namespace

class WelcomeTest : public MenuTest {
  protected:
    void expectTitleAtRest() {
        for (const Piece& piece : kRestingPieces) {
            SCOPED_TRACE(piece.name);
            rt::DisplayObject* object = find(piece.name);
            ASSERT_NE(object, nullptr);
            EXPECT_NEAR(object->x, piece.x, 1e-3);
            EXPECT_NEAR(object->y, piece.y, 1e-3);
            EXPECT_EQ(object->blurX(), 0);
            EXPECT_EQ(object->blurY(), 0);
            EXPECT_EQ(object->alpha, 1);
        }
        rt::DisplayObject* play = find("btnPlay");
        ASSERT_NE(play, nullptr);
        EXPECT_EQ(play->scaleX, 1);
        EXPECT_EQ(play->scaleY, 1);
        EXPECT_EQ(play->alpha, 1);
    }
    void visitCreditsAndComeBack() { run("tap btnCredits\nwait 1\ntap btnClose\nwait 1\n"); }
};

TEST_F(WelcomeTest, IgnoresClicksUntilThePlayButtonHasGrown) {
    frames(kTitleFrames - 6);
    // Credits, play and settings, each a little before the title ends: nothing answers.
    run("tap btnCredits\ntap 240 430\ntap btnSetting\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
    EXPECT_EQ(panel(), nullptr);
    EXPECT_FALSE(effectPlayed(KVSoundController::SOUND_CLICK));
    EXPECT_FALSE(effectPlayed(KVSoundController::SOUND_ICONAPPEAR));

    frames(6);
    expectTitleAtRest();
    run("tap btnPlay\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
    EXPECT_EQ(shell().welcome(), nullptr);
    EXPECT_TRUE(effectPlayed(KVSoundController::SOUND_CLICK));
}

// During the title only the effects toggle answers: the icons for more games, the rating and
// the credits wait like every other button, and open nothing.
TEST_F(WelcomeTest, OnlyTheEffectsToggleWorksDuringTheTitle) {
    frames(20);
    run("tap btnSound\n");
    EXPECT_TRUE(Kivaro::soundOff);
    auto* toggle = dynamic_cast<rt::MovieClip*>(find("btnSound"));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->currentFrame(), 2);

    frames(10);
    run("tap btnMoreGames\nwait 10\ntap btnRating\nwait 10\ntap btnCredits\n");
    EXPECT_TRUE(host->services().openedUrls().empty());
    EXPECT_TRUE(logOf("url").empty());
    EXPECT_FALSE(effectPlayed(KVSoundController::SOUND_CLICK));
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
}

TEST_F(WelcomeTest, EachPieceOfTheTitleComesInWithItsSound) {
    waitForTitle();
    // Frame 10: the wordmark; 0.5 s later the two tags; 0.7 s later the settings button;
    // 0.8 s later the cap as the play button grows.
    const std::vector<std::pair<int, int>> expected = {
        {KVSoundController::SOUND_TITLEAPPEAR1, 10}, {KVSoundController::SOUND_TITLEAPPEAR2, 25},
        {KVSoundController::SOUND_TITLEAPPEAR3, 25}, {KVSoundController::SOUND_SIDEICONSAPPEAR, 46},
        {KVSoundController::SOUND_CAPAPPEAR, 70},
    };
    auto played = effects();
    ASSERT_EQ(played.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(played[i].first, expected[i].first) << "sound " << i;
        EXPECT_LE(std::abs(played[i].second - expected[i].second), 1) << "sound " << i;
    }
}

TEST_F(WelcomeTest, LaterVisitsOpenAtRestAndTakeClicksAtOnce) {
    waitForTitle();
    visitCreditsAndComeBack();
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
    expectTitleAtRest();
    clearLog();
    frames(kTitleFrames);
    EXPECT_TRUE(effects().empty()) << "the title came in again";
    expectTitleAtRest();

    visitCreditsAndComeBack();
    run("tap btnPlay\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
}

TEST_F(WelcomeTest, InitAttachesItsHandlersOnlyOnce) {
    waitForTitle();
    visitCreditsAndComeBack();
    shell().welcome()->init();
    clearLog();
    run("tap btnSetting\nwait 12\ntap 100 300\nwait 12\ntap btnCredits\n");
    EXPECT_EQ(timesPlayed(KVSoundController::SOUND_ICONAPPEAR), 2);
    EXPECT_EQ(timesPlayed(KVSoundController::SOUND_CLICK), 1);
    EXPECT_EQ(Kivaro::GAME_STATE, "credits");
}

TEST_F(WelcomeTest, ThePanelOpensClosesAndKeepsItsControlsOpen) {
    waitForTitle();
    clearLog();
    // A press while the panel is still rising does not stop it.
    run("tap btnSetting\nwait 3\npress 100 300\nwait 1\nrelease 100 300\nwait 12\n");
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->y, 542);
    EXPECT_EQ(effects().size(), 1u);
    EXPECT_TRUE(effectPlayed(KVSoundController::SOUND_ICONAPPEAR));
    EXPECT_FALSE(find("btnSetting")->mouseEnabled);

    // Presses on the panel's buttons and toggles leave it open.
    for (const char* control :
         {"settingOptions/btnRateUs", "settingOptions/btnCredits", "settingOptions/btnInstructions",
          "settingOptions/btnMoreGames", "settingOptions/s1", "settingOptions/s3"}) {
        SCOPED_TRACE(control);
        run(std::string("press ") + control + "\nwait 1\nrelease 100 300\nwait 12\n");
        ASSERT_NE(panel(), nullptr);
        EXPECT_EQ(panel()->y, 542);
    }

    // A press anywhere else closes it, with the same sound; then it can open again.
    clearLog();
    run("tap 100 300\nwait 12\n");
    EXPECT_EQ(panel(), nullptr);
    EXPECT_TRUE(effectPlayed(KVSoundController::SOUND_ICONAPPEAR));
    EXPECT_TRUE(find("btnSetting")->mouseEnabled);
    openPanel();
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->y, 542);
}

TEST_F(WelcomeTest, APressOnPlayClosesThePanelAndStillPlays) {
    waitForTitle();
    openPanel();
    run("tap btnPlay\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
    EXPECT_EQ(screensUp(), 1);
}

TEST_F(WelcomeTest, MusicSwitchedOffInThePanelStaysOff) {
    waitForTitle();
    openPanel();
    run("tap settingOptions/s1\n");
    EXPECT_TRUE(Kivaro::musicOff);
    // Closed and opened again, the new panel's music toggle shows the music off.
    run("tap 100 300\nwait 12\n");
    openPanel();
    rt::DisplayObject* switchOn = find("settingOptions/s2");
    ASSERT_NE(switchOn, nullptr);
    auto* toggle = dynamic_cast<rt::MovieClip*>(switchOn->parent());
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->className, "KVSoundSymbol");
    EXPECT_EQ(toggle->currentFrame(), 2);

    clearLog();
    run("tap 100 300\nwait 12\ntap btnPlay\n");
    auto played = logOf("sound");
    ASSERT_FALSE(played.empty());
    bool musicStarted = false;
    for (const auto& entry : played) {
        if (entry["group"] != "music") continue;
        musicStarted = true;
        EXPECT_EQ(entry["volume"].get<double>(), 0) << entry.dump();
    }
    EXPECT_TRUE(musicStarted);
}

TEST_F(WelcomeTest, MoreGamesOpensThePortalsPageAndBothRatingButtonsTheStorePage) {
    const std::string moreGames = kv::buildSettings()["links"]["GPMore"];
    const std::string rating = kv::buildSettings()["ratingURL"];
    waitForTitle();
    run("tap btnMoreGames\ntap btnRating\n");
    EXPECT_EQ(timesPlayed(KVSoundController::SOUND_CLICK), 2);
    openPanel();
    run("tap settingOptions/btnMoreGames\ntap settingOptions/btnRateUs\n");
    const auto& opened = host->services().openedUrls();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].url, moreGames);
    EXPECT_EQ(opened[1].url, rating);
    EXPECT_EQ(opened[2].url, moreGames);
    EXPECT_EQ(opened[3].url, rating);
    EXPECT_EQ(timesPlayed(KVSoundController::SOUND_CLICK), 4);
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
}

// Art that lacks a piece of the title must not leave the welcome screen deaf to clicks: the
// missing piece's step still takes its time and the steps after it follow.
TEST_F(WelcomeTest, TheTitleEndsOnTimeEvenWithoutItsPieces) {
    frames(1);
    auto bare = std::make_shared<rt::Sprite>();
    bool complete = false;
    kv::playTitleEntrance(bare, [&complete] { complete = true; });
    frames((5 + 7 + 8 + 7) * 3 - 3);
    EXPECT_FALSE(complete);
    frames(6);
    EXPECT_TRUE(complete);
}

class RatingUnderPortal : public MenuTest, public ::testing::WithParamInterface<const char*> {
  protected:
    void SetUp() override {
        portal = GetParam();
        MenuTest::SetUp();
    }
};

TEST_P(RatingUnderPortal, OpensTheSamePage) {
    waitForTitle();
    openPanel();
    run("tap settingOptions/btnRateUs\n");
    const auto& opened = host->services().openedUrls();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].url, kv::buildSettings()["ratingURL"].get<std::string>());
}

INSTANTIATE_TEST_SUITE_P(EveryPortal, RatingUnderPortal,
                         ::testing::Values("ZLM", "NLW", "GP", "APPS", "AZS"));

// Fingers everywhere, at every moment from the first frame on: presses, moves and releases
// sweep the stage (and beyond its edges) while the title comes in, the panel opens and closes
// and the screens change; Back brings the game back to the welcome screen when it has left.
TEST_F(WelcomeTest, FingersAnywhereNeverLeaveTwoScreensUp) {
    const int xs[] = {-20, 0, 53, 146, 240, 334, 427, 479, 500};
    const int ys[] = {-30, 0, 36, 120, 238, 430, 542, 600, 690, 752, 799, 850};
    int step = 0;
    for (int round = 0; round < 3; ++round) {
        for (int y : ys) {
            for (int x : xs) {
                const int x2 = xs[(step + 3) % std::size(xs)];
                const int y2 = ys[(step + 5) % std::size(ys)];
                std::string script = "press " + std::to_string(x) + " " + std::to_string(y) +
                                     "\nmove " + std::to_string(x2) + " " + std::to_string(y2) +
                                     "\nrelease " + std::to_string(step % 2 ? x : x2) + " " +
                                     std::to_string(step % 2 ? y : y2) + "\n";
                if (step % 3 == 0) script += "wait 1\n";
                run(script);
                ++step;
                ASSERT_EQ(screensUp(), 1) << "after step " << step << ", " << script;
                if (Kivaro::GAME_STATE != "menu") run("back\nwait 1\n");
                ASSERT_EQ(Kivaro::GAME_STATE, "menu");
                ASSERT_EQ(screensUp(), 1);
            }
        }
    }
}
