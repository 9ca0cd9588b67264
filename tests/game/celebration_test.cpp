// The celebration screen: the look rebuilt from the shell's record, its timeline, its buttons
// and drop-down, and leaving it at any moment.
#include <algorithm>

#include "CelebrationFixture.h"
#include "game/audio/KVSoundController.h"
#include "game/levels/KVContainer.h"
#include "runtime/color/AdjustColor.h"
#include "runtime/tween/Juggler.h"

using kv::Kivaro;
using kv::KVFinalDressupOutput;

namespace {

// Looks among the direct children of the baby clip and gives null when the named child is no movie
// clip. The pointer is borrowed from the display list, so it must not outlive the screen.
rt::MovieClip* slot(KVFinalDressupOutput& screen, const char* name) {
    return dynamic_cast<rt::MovieClip*>(screen.neloPolice()->getChildByName(name).get());
}

// The hue matrix on the slot's colour target, or nothing when the target has none; null
// when the slot's frame has no target at all.
const rt::FilterList* targetFilters(KVFinalDressupOutput& screen, const char* name) {
    // The target belongs to the slot's current frame, so one slot can have it under one label and
    // lack it under another. The result points into the clip and is good while that clip lives.
    auto target = slot(screen, name)->getChildByName("objMC");
    return target ? &target->filters : nullptr;
}

// Wants exactly one filter, a colour matrix equal to what adjustColor gives for this hue alone. A
// hue of 0 therefore still needs its matrix; an empty list does not pass for it.
bool turnedBy(const rt::FilterList* filters, int hue) {
    if (!filters || filters->size() != 1) return false;
    const auto* matrix = std::get_if<rt::ColorMatrixFilter>(&filters->front());
    return matrix && matrix->matrix == rt::adjustColor(0, 0, 0, static_cast<float>(hue));
}

// Plays the four looks one after another in the same game. Each round finishes a look, opens the
// celebration, compares the background, labels and hues with the look, then goes back to the board
// for the next round.
TEST_F(CelebrationTest, EachFinishedLookIsRebuiltFromTheRecord) {
    struct Case {
        const char* what;
        Look look;
        const char* backgroundClass;
        float backgroundY;
    };
    Look plain;
    Look station;
    station.background = "fr_bg1";
    station.top = "fr_top2";
    station.bottom = "fr_bottom4";
    station.defaultTop = station.defaultBottom = "blank";
    station.topHue = 180;
    // Zero is a recorded hue, unlike an unset one: where the frame has a target, the check below
    // asks for a matrix for 0 and for no filter when the hue is unset.
    station.bottomHue = 0;
    Look street;
    street.background = "fr_bg2";
    // Front and back hair are two slots with their own labels but share one hue, which is why
    // hairHue is listed for both hairMC and hairMC2 below.
    street.hair = street.backHair = "fr_hair4";
    street.hairHue = -116;
    street.shoes = "fr_shoes2";
    street.cap = "fr_cap3";
    street.capHue = 70;
    street.lhs = "fr_lhs1";
    street.rhs = "fr_rhs6";
    street.ground = "fr_ground3";
    Look dressOverTop;  // a coloured top, later hidden by a coloured dress
    dressOverTop.dress = "fr_dress3";
    dressOverTop.defaultTop = dressOverTop.defaultBottom = "blank";
    // The top's hue stays in the record beside the dress's own, so the rebuild meets a colour for
    // a slot that has nothing to turn.
    dressOverTop.topHue = 180;
    dressOverTop.dressHue = 70;
    const Case cases[] = {
        {"the starting outfit on the default background", plain, "DefaultBG_Police", -35},
        {"top and bottom at the police station", station, "PoliceBG", 0},
        {"everything on in the city street", street, "PoliceBG", 0},
        {"a coloured top hidden by a dress", dressOverTop, "DefaultBG_Police", -35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        finishLook(c.look);
        // Emptied after the look is finished, so that the sound looked for below comes from
        // opening the celebration.
        clearLog();
        KVFinalDressupOutput& screen = openCelebration();
        ASSERT_EQ(Kivaro::GAME_STATE, "output");
        ASSERT_EQ(screen.parent(), &shell());
        EXPECT_NE(std::find(soundsPlayed().begin(), soundsPlayed().end(), "PoliceSound2"),
                  soundsPlayed().end());

        auto* outputMC = screen.getChildByName("outputMC")->asContainer();
        ASSERT_EQ(outputMC->numChildren(), 2) << "background, then the baby";
        auto background = std::dynamic_pointer_cast<rt::MovieClip>(outputMC->getChildAt(0));
        EXPECT_EQ(background->className, c.backgroundClass);
        EXPECT_FLOAT_EQ(background->x, 0);
        EXPECT_FLOAT_EQ(background->y, c.backgroundY);
        // The starting look records no background, so there only the class and position can be
        // compared; the other backgrounds also have to stand on the recorded frame.
        if (c.look.background) {
            EXPECT_EQ(background->currentFrameLabel(), *c.look.background);
        }
        EXPECT_EQ(outputMC->getChildAt(1), screen.neloPolice());
        EXPECT_FLOAT_EQ(screen.neloPolice()->x, 253.75f);
        EXPECT_FLOAT_EQ(screen.neloPolice()->y, 435);

        const std::pair<const char*, const std::string&> labels[] = {
            {"topMC", c.look.top},
            {"bottomMC", c.look.bottom},
            {"dressMC", c.look.dress},
            {"shoesMC", c.look.shoes},
            {"capMC", c.look.cap},
            {"lhsMC", c.look.lhs},
            {"rhsMC", c.look.rhs},
            {"hairMC", c.look.hair},
            {"groundMC", c.look.ground},
            {"hairMC2", c.look.backHair},
            {"defaultTop", c.look.defaultTop},
            {"defaultBottom", c.look.defaultBottom}};
        for (const auto& [name, label] : labels)
            EXPECT_EQ(slot(screen, name)->currentFrameLabel(), label) << name;

        // Hues only where the frame has a colour target; none where the record holds none.
        const std::pair<const char*, const std::optional<int>&> hues[] = {
            {"hairMC", c.look.hairHue},   {"hairMC2", c.look.hairHue},
            {"topMC", c.look.topHue},     {"bottomMC", c.look.bottomHue},
            {"dressMC", c.look.dressHue}, {"shoesMC", c.look.shoesHue},
            {"capMC", c.look.capHue}};
        for (const auto& [name, hue] : hues) {
            const rt::FilterList* filters = targetFilters(screen, name);
            if (!filters) continue;  // "blank" or the default hair: nothing to turn
            if (hue) {
                EXPECT_TRUE(turnedBy(filters, *hue)) << name << " turned by " << *hue;
            } else {
                EXPECT_TRUE(filters->empty()) << name << " in its own colours";
            }
        }
        // The loop above skips a slot without a target, so it would pass whether or not the top is
        // hidden. This states it outright: with the dress on, the recorded 180 for the top has no
        // clip to land on.
        if (c.look.dress != "blank") {
            EXPECT_EQ(targetFilters(screen, "topMC"), nullptr) << "the hidden top has no target";
        }
        run("back\nwait 2\n");
        EXPECT_EQ(Kivaro::GAME_STATE, "selection");
    }
}

TEST_F(CelebrationTest, TheTimelineBringsEyesConfettiAndButtonsThenTheShowerFadesAway) {
    finishLook({});
    frames(1);
    // Made directly and not through openCelebration(), so that the frames below can be counted
    // from the screen's first one: 9 + 1 starts the eyes, 4 more change nothing and the 15th
    // brings the confetti.
    shell().createOutputScreen();
    KVFinalDressupOutput& screen = *shell().outputScreen();
    auto* eye = dynamic_cast<rt::MovieClip*>(
        screen.neloPolice()->getChildByName("eyeMC")->asContainer()->getChildByName("eye1").get());
    ASSERT_NE(eye, nullptr);
    // The count runs while the wipe still plays, before the screen is on display.
    frames(9);
    EXPECT_EQ(screen.showCntr, 9);
    EXPECT_FALSE(eye->isPlaying());
    frames(1);
    EXPECT_TRUE(eye->isPlaying());
    frames(4);
    EXPECT_EQ(screen.confetti(), nullptr);
    // Tapped before it has slid in, the replay button does nothing.
    frames(1);
    ASSERT_NE(screen.confetti(), nullptr);
    // Starting the shower makes a single piece; the batches follow from the next frame on.
    EXPECT_EQ(screen.confetti()->totalPieces_num, 1);
    // The three checks fix the stacking from the top down: replay, settings, confetti. The pieces
    // thus fall behind both buttons but in front of the rest of the screen.
    EXPECT_EQ(screen.getChildIndex(screen.getChildByName("btnReplay").get()),
              screen.numChildren() - 1);
    EXPECT_EQ(screen.getChildIndex(screen.getChildByName("btnSetting").get()),
              screen.numChildren() - 2);
    EXPECT_EQ(screen.getChildIndex(screen.confetti().get()), screen.numChildren() - 3);
    waitForWipe();
    run("tap btnReplay\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "output");
    // Time for the buttons to finish sliding in. Their resting place, full alpha and zero blur are
    // checked together with canPick, which opens the screen to taps.
    seconds(0.6);
    EXPECT_TRUE(screen.canPick);
    EXPECT_FLOAT_EQ(find("btnReplay")->x, 439);
    EXPECT_FLOAT_EQ(find("btnSetting")->x, 41);
    EXPECT_FLOAT_EQ(find("btnReplay")->alpha, 1);
    EXPECT_FLOAT_EQ(find("btnReplay")->blurX(), 0);

    // The 150th frame of the shower (the screen's 164th) starts the fade; a second later the
    // confetti is gone, with every piece.
    const int showerFrames = screen.fallingCntr;
    frames(149 - showerFrames);
    ASSERT_NE(screen.confetti(), nullptr);
    EXPECT_FLOAT_EQ(screen.confetti()->alpha, 1);
    // A weak pointer, since a shared one would keep the confetti alive and expired() could not
    // tell that the screen has let go of it.
    std::weak_ptr<kv::Confetti> confetti = screen.confetti();
    frames(1);
    EXPECT_FALSE(screen.canFalling);
    // Half a second at 30 frames a second, so the fade is caught partway, while the confetti still
    // exists.
    frames(15);
    EXPECT_LT(confetti.lock()->alpha, 1);
    seconds(1);
    EXPECT_EQ(screen.confetti(), nullptr);
    EXPECT_TRUE(confetti.expired());
}

TEST_F(CelebrationTest, LeavingMidShowerLeavesNoPieceAndNoTween) {
    finishLook({});
    KVFinalDressupOutput& screen = openCelebration();
    seconds(2);
    // Makes sure that plenty of pieces are in the air, or the empty container below would prove
    // nothing.
    ASSERT_GT(screen.confetti()->totalPieces_num, 100);
    // Held on purpose beyond the screen's end, so that its container and count can still be read.
    // The piece is held weakly, to show that it is really released.
    std::shared_ptr<kv::Confetti> confetti = screen.confetti();
    std::weak_ptr<rt::DisplayObject> piece = confetti->container()->getChildAt(0);
    run("tap btnSetting\nwait 12\ntap btnHome\nwait 2\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
    EXPECT_EQ(shell().outputScreen(), nullptr);
    EXPECT_EQ(confetti->container()->numChildren(), 0);
    EXPECT_TRUE(piece.expired());
    // Longer than the longest fall of 800 / 135, about 5.9 seconds. A top-up still running would
    // have refilled the container by then, and a late landing would have changed the count.
    seconds(7);
    EXPECT_EQ(confetti->container()->numChildren(), 0) << "no piece keeps falling";
    EXPECT_EQ(confetti->totalPieces_num, 0);
}

// Follows canRemoveSettingOpts, which stays false while the drop-down opens; a press closes it
// only once the flag is true.
TEST_F(CelebrationTest, TheDropDownOpensStaysForTheCameraAndClosesOnAnyOtherPress) {
    finishLook({});
    KVFinalDressupOutput& screen = openCelebration();
    seconds(1.2);
    clearLog();
    // Three frames are too few for the drop-down to arrive, so the next press falls within its
    // opening.
    run("tap btnSetting\nwait 3\n");
    EXPECT_FALSE(screen.canRemoveSettingOpts) << "still opening";
    run("press 300 500\nrelease 300 500\nwait 10\n");
    ASSERT_TRUE(screen.canRemoveSettingOpts) << "a press while it opens does not close it";
    rt::DisplayObject* options = find("btnCamera")->parent();
    EXPECT_EQ(options->className, "SettingOptions_Output");
    EXPECT_FLOAT_EQ(options->y, 295);
    EXPECT_FLOAT_EQ(find("btnHome")->parent()->x, 120);
    EXPECT_EQ(options->mask(), screen.getChildByName("maskMC"));
    // The settings button takes no mouse input while its drop-down is open and gets it back on
    // closing, as checked further down.
    EXPECT_FALSE(find("btnSetting")->mouseEnabled);

    run("tap btnCamera\nwait 30\n");
    EXPECT_TRUE(screen.canRemoveSettingOpts) << "a photo leaves the drop-down open";
    EXPECT_NE(find("btnCamera"), nullptr);

    // The finger is still down during the checks that follow, which shows that the press closes
    // the drop-down without waiting for the release.
    run("press 300 500\nwait 12\n");
    EXPECT_EQ(find("btnCamera"), nullptr);
    EXPECT_TRUE(find("btnSetting")->mouseEnabled);
    run("release 300 500\n");
}

TEST_F(CelebrationTest, ReplayStartsANewPoliceLevelWithNewMusicAndBackComesBackToTheSameLook) {
    Look look;
    look.dress = "fr_dress2";
    look.dressHue = -116;
    look.defaultTop = look.defaultBottom = "blank";
    finishLook(look);
    // Signed before the first celebration opens, so the signature has to survive leaving that
    // screen and be shown again on the second one.
    signLook();
    openCelebration();
    seconds(1.2);
    // Back leads to the board; the police board opens a new celebration of the same look.
    run("back\nwait 2\n");
    ASSERT_EQ(Kivaro::GAME_STATE, "selection");
    frames(70);
    run("tap police\n");
    KVFinalDressupOutput& again = waitForWipe();
    EXPECT_EQ(slot(again, "dressMC")->currentFrameLabel(), "fr_dress2");
    EXPECT_TRUE(turnedBy(targetFilters(again, "dressMC"), -116));
    // The signature clip is a static of the shell's class and outlives a screen. Its parent tells
    // that the new celebration has taken it over, and its single child that the signature was
    // neither lost nor doubled.
    EXPECT_EQ(Kivaro::signatureMC->parent(), &again);
    EXPECT_EQ(Kivaro::signatureMC->numChildren(), 1);
    EXPECT_FLOAT_EQ(Kivaro::signatureMC->scaleX, 0.5f);
    EXPECT_FLOAT_EQ(Kivaro::signatureMC->x, 120);
    EXPECT_FLOAT_EQ(Kivaro::signatureMC->y, 490);

    seconds(1.2);
    // Drops the music logged so far, so that an entry found below was started by the replay.
    clearLog();
    run("tap btnReplay\nwait 1\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "game");
    EXPECT_FALSE(Kivaro::REPLAY) << "the level's start has taken it";
    ASSERT_NE(shell().container(), nullptr);
    EXPECT_EQ(shell().outputScreen(), nullptr);
    bool newMusic = false;
    for (const auto& entry : logOf("sound"))
        newMusic = newMusic || entry["group"] == "music";
    EXPECT_TRUE(newMusic);
}

}  // namespace
