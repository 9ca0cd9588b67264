// The police level's side controls: Random, Reset, the settings drop-down, and leaving the level.
#include "PoliceFixture.h"

#include "game/dressup/ColourVariant.h"
#include "game/dressup/SettingsDropDown.h"
#include "runtime/core/Random.h"
#include "runtime/render/Renderer.h"

using kv::Kivaro;
using kv::SettingsDropDown;
using nlohmann::json;

namespace {

const char* const kColourSlots[] = {"hairMC",   "hairMC2", "capMC",  "topMC",
                                    "bottomMC", "dressMC", "shoesMC"};
const char* const kHueFields[] = {"hairAdjColor_Police",   "topAdjColor_Police",
                                  "bottomAdjColor_Police", "dressAdjColor_Police",
                                  "shoesAdjColor_Police",  "capAdjColor_Police"};

}  // namespace

// Random, many times over several seeds: either top and bottom or a dress, never both, never a
// plain piece, both hair layers alike, no colour left from earlier variants, no effect.
TEST_F(PoliceTest, RandomOutfitsFollowTheRulesOverManySeeds) {
    openLevel();
    pick("hair3_2");
    pick("top2_1");
    pick("shoes5_3");
    std::set<std::string> seen;
    int dresses = 0;
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        rt::env().random->setSeed(seed);
        for (int round = 0; round < 25; ++round) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " round " << round);
            run("tap btnRandom\n");
            const json slots = state()["slots"];
            const bool dress = slots["dressMC"]["label"] != "blank";
            dresses += dress;
            EXPECT_EQ(slots["topMC"]["label"] == "blank", dress);
            EXPECT_EQ(slots["bottomMC"]["label"] == "blank", dress);
            EXPECT_EQ(slots["defaultTop"]["label"], "blank");
            EXPECT_EQ(slots["defaultBottom"]["label"], "blank");
            EXPECT_EQ(slots["hairMC"]["label"], slots["hairMC2"]["label"]);
            for (const char* slot : {"shoesMC", "lhsMC", "rhsMC", "capMC", "groundMC", "hairMC"}) {
                EXPECT_NE(slots[slot]["label"], "blank") << slot;
                seen.insert(slots[slot]["label"].get<std::string>());
            }
            for (const char* slot : kColourSlots) {
                EXPECT_EQ(slots[slot]["hue"], nullptr) << slot;
                auto* clip = dynamic_cast<rt::MovieClip*>(find("baby/" + std::string(slot)));
                ASSERT_NE(clip, nullptr);
                if (rt::DisplayObject* target = kv::colourTarget(*clip)) {
                    EXPECT_TRUE(target->filters.empty()) << slot << " on the screen";
                }
            }
            for (const char* field : kHueFields)
                EXPECT_EQ(look()[field], nullptr) << field;
            EXPECT_EQ(level()->feedback().effectMC(), nullptr);
        }
    }
    EXPECT_GT(dresses, 40);
    EXPECT_LT(dresses, 160);
    EXPECT_EQ(seen.size(), 36u) << "every item of the six slots comes up";
    // Random plays the click alone and keeps the colour state.
    clearLog();
    run("tap btnRandom\n");
    EXPECT_EQ(voices(), 0);
    EXPECT_EQ(timesPlayed(kv::KVSoundController::SOUND_CLICK), 1);
    EXPECT_EQ(state()["lastAdjColor"], -116);
    EXPECT_EQ(state()["colorChanged"], true);
}

TEST_F(PoliceTest, ResetAfterRandomBringsBackTheStartingOutfitAndTheDefaultBackground) {
    openLevel();
    pick("cap2_1");
    pick("bg1");
    run("tap btnRandom\ntap btnReset\n");
    const json slots = state()["slots"];
    EXPECT_EQ(slots["hairMC"]["label"], "default");
    EXPECT_EQ(slots["defaultTop"]["label"], "fr_defaultTop");
    EXPECT_EQ(slots["defaultBottom"]["label"], "fr_defaultBottom");
    for (const char* slot : {"hairMC2", "capMC", "topMC", "bottomMC", "dressMC", "shoesMC", "lhsMC",
                             "rhsMC", "groundMC"})
        EXPECT_EQ(slots[slot]["label"], "blank") << slot;
    EXPECT_EQ(state()["background"], nullptr);
    auto* holder = find("bgMC")->asContainer();
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_EQ(holder->getChildAt(0)->className, "DefaultBG_Police");
    EXPECT_FLOAT_EQ(holder->getChildAt(0)->y, -35);
    EXPECT_EQ(state()["lastAdjColor"], 180);
    EXPECT_EQ(state()["colorChanged"], true);
    EXPECT_EQ(level()->feedback().effectMC(), nullptr);
    // Done afterwards records the default background.
    run("tap btnDone\n");
    EXPECT_EQ(look()["bgCurrentLabel_Police"], nullptr);
    EXPECT_EQ(look()["capAdjColor_Police"], nullptr);
}

TEST_F(PoliceTest, TheDropDownUnrollsUnderItsMasksAndRollsUpOnTheNextPress) {
    openLevel();
    clearLog();
    run("tap btnSetting\n");
    auto dropDown = level()->dropDown();
    auto options = dropDown->settingOptions();
    auto home = dropDown->settingHome();
    ASSERT_NE(options, nullptr);
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(options->mask(), level()->getChildByName("maskMC"));
    EXPECT_EQ(home->mask(), level()->getChildByName("maskMC2"));
    EXPECT_FALSE(find("btnSetting")->mouseEnabled);
    EXPECT_EQ(level()->getChildIndex(find("btnSetting")), level()->numChildren() - 1);
    EXPECT_EQ(timesPlayed(kv::KVSoundController::SOUND_ICONAPPEAR), 1);
    run("press 300 300\nrelease 300 300\n");
    EXPECT_NE(dropDown->settingOptions(), nullptr) << "still unrolling: a press does not close it";
    ASSERT_TRUE(waitUntil([&] { return level()->gates.canRemoveSettingOpts; }, 11));
    EXPECT_FLOAT_EQ(options->y, SettingsDropDown::kOptionsOpenY);
    EXPECT_FLOAT_EQ(home->x, SettingsDropDown::kHomeOpenX);
    EXPECT_FLOAT_EQ(find("btnRandom")->y, SettingsDropDown::kRandomOpenY);

    // The camera, Random and Done leave it open; the camera's flash locks the level meanwhile.
    run("tap btnCamera\n");
    EXPECT_TRUE(level()->gates.canRemoveSettingOpts);
    seconds(0.9);
    run("tap btnRandom\n");
    EXPECT_TRUE(level()->gates.canRemoveSettingOpts);
    EXPECT_NE(state()["slots"]["hairMC"]["label"], "default") << "a random outfit came";

    // A press on Reset rolls it up and the click resets.
    clearLog();
    run("tap btnReset\n");
    EXPECT_FALSE(level()->gates.canRemoveSettingOpts);
    EXPECT_EQ(state()["slots"]["hairMC"]["label"], "default");
    EXPECT_EQ(timesPlayed(kv::KVSoundController::SOUND_ICONAPPEAR), 1);
    seconds(0.4);
    EXPECT_EQ(dropDown->settingOptions(), nullptr);
    EXPECT_EQ(dropDown->settingHome(), nullptr);
    EXPECT_FLOAT_EQ(find("btnRandom")->y, SettingsDropDown::kRandomRestY);
    EXPECT_TRUE(find("btnSetting")->mouseEnabled);
    EXPECT_EQ(options->parent(), nullptr);

    // Open again: a press on the music toggle rolls it up and switches the music off.
    run("tap btnSetting\nwait 12\ntap btnMusic\n");
    EXPECT_TRUE(Kivaro::musicOff);
    EXPECT_FALSE(level()->gates.canRemoveSettingOpts);
    seconds(0.4);
    EXPECT_EQ(dropDown->settingOptions(), nullptr);
}

TEST_F(PoliceTest, DoneTakesAnOpenDropDownAwayAtOnce) {
    openLevel();
    run("tap btnSetting\nwait 12\ntap btnDone\n");
    EXPECT_EQ(level()->dropDown()->settingOptions(), nullptr);
    EXPECT_EQ(level()->dropDown()->settingHome(), nullptr);
    clearLog();
    run("tap 300 300\n");
    EXPECT_EQ(timesPlayed(kv::KVSoundController::SOUND_ICONAPPEAR), 0) << "nothing to close";
}

TEST_F(PoliceTest, HomeSelectionAndTheBackKeyLeaveTheLevel) {
    struct Case {
        const char* script;
        const char* state;
    };
    for (const Case c : {Case{"tap btnSetting\nwait 12\ntap btnHome\n", "menu"},
                         Case{"tap btnSetting\nwait 12\ntap btnSelection\n", "selection"},
                         Case{"back\n", "selection"}}) {
        SCOPED_TRACE(c.script);
        openLevel();
        clearLog();
        run(c.script);
        EXPECT_EQ(Kivaro::GAME_STATE, c.state);
        EXPECT_EQ(shell().container(), nullptr);
        EXPECT_TRUE(rt::automation::EventLog::instance().state()["KVPoliceProffession"].is_null());
    }
}

// The photo's buffers (its picture at twice its 480 x 800 and the one it is halved into) are
// held while the drop-down is open and at rest, and go when it rolls up, when the level is left
// with it open and when Done takes it away.
TEST_F(PoliceTest, ThePhotosBuffersAreHeldOnlyWhileTheDropDownIsOpen) {
    constexpr long kPhotoBuffers = 960L * 1600 + 512L * 832;
    // Done comes last: the level cannot be opened again after it here.
    for (const char* closing : {"tap btnReset\nwait 12\n", "tap btnHome\n", "tap btnDone\n"}) {
        SCOPED_TRACE(closing);
        openLevel();
        rt::Renderer& renderer = *host->renderer();
        const long shut = renderer.offscreenPixels();
        run("tap btnSetting\nwait 12\n");
        EXPECT_EQ(renderer.offscreenPixels(), shut + kPhotoBuffers);
        run(closing);
        EXPECT_EQ(renderer.offscreenPixels(), shut);
    }
}
