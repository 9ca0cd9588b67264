// What the police level plays, heard through a real sound output (OpenAL writing to a wave
// file) and read back from the log.
#include "PoliceFixture.h"
#include "audio/WaveOutput.h"

#include "runtime/audio/AudioDevice.h"

using kv::KVSoundController;

class PoliceSoundTest : public PoliceTest {
  protected:
    void SetUp() override {
        kvtest::WaveOutput::instance();  // before the game opens its output
        PoliceTest::SetUp();
        ASSERT_TRUE(rt::env().audio->isOpen());
    }
    bool withSound() const override { return true; }

    // The effects played since the log was cleared, in order, by id.
    std::vector<int> effects() const {
        std::vector<int> out;
        for (const auto& entry : logOf("sound"))
            if (entry["group"] == "effect") out.push_back(entry["id"]);
        return out;
    }
    static bool isVoice(int id) {
        return id >= KVSoundController::SOUND_EXPRESSION1 &&
               id <= KVSoundController::SOUND_EXPRESSION7;
    }
    static bool isSparkle(int id) {
        return id == KVSoundController::SOUND_SPARKLE1 || id == KVSoundController::SOUND_SPARKLE2 ||
               id == KVSoundController::SOUND_SPARKLE3;
    }
};

TEST_F(PoliceSoundTest, TheEntranceSoundsTheSideButtonsAndThePanel) {
    clearLog();
    openLevel();
    const std::vector<int> played = effects();
    auto first = [&](int id) { return std::find(played.begin(), played.end(), id); };
    ASSERT_NE(first(KVSoundController::SOUND_SIDEICONSAPPEAR), played.end());
    ASSERT_NE(first(KVSoundController::SOUND_PANNELAPPEAR), played.end());
    EXPECT_LT(first(KVSoundController::SOUND_SIDEICONSAPPEAR),
              first(KVSoundController::SOUND_PANNELAPPEAR));
}

// A pick that changes the look plays a voice and a sparkle sound together; the next one cuts
// the voice before it and replaces its effect at once.
TEST_F(PoliceSoundTest, AFeedbackCutsTheVoiceAndTheEffectOfTheOneBefore) {
    openLevel();
    openCategory("fr_top");
    clearLog();
    run("tap mc2/top1\n");
    std::vector<int> played = effects();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_TRUE(isVoice(played[0]));
    EXPECT_TRUE(isSparkle(played[1]));
    const auto firstVoice = logOf("sound").front();
    EXPECT_EQ(firstVoice["frame"], logOf("sound").back()["frame"]) << "together";
    auto firstEffect = level()->feedback().effectMC();
    ASSERT_NE(firstEffect, nullptr);

    clearLog();
    run("tap mc2/top1_2\n");
    auto stops = logOf("soundStop");
    ASSERT_FALSE(stops.empty());
    EXPECT_EQ(stops.front()["asset"], firstVoice["asset"]) << "the first voice is cut off";
    EXPECT_EQ(firstEffect->parent(), nullptr) << "the first effect is gone at once";
    EXPECT_NE(level()->feedback().effectMC(), firstEffect);
    played = effects();
    EXPECT_EQ(std::count_if(played.begin(), played.end(), isVoice), 1);

    // Played out, the effect goes by itself.
    auto second = level()->feedback().effectMC();
    EXPECT_TRUE(waitUntil([&] { return !level()->feedback().effectMC(); }, 26));
    EXPECT_EQ(second->parent(), nullptr);
}

TEST_F(PoliceSoundTest, BackgroundsRandomResetAndBackPlayNoVoice) {
    openLevel();
    clearLog();
    pick("bg2");
    run("tap btnRandom\ntap btnReset\ntap btnBack\n");
    const std::vector<int> played = effects();
    EXPECT_EQ(std::count_if(played.begin(), played.end(), isVoice), 0);
    EXPECT_EQ(std::count_if(played.begin(), played.end(), isSparkle), 0);
    EXPECT_EQ(std::count(played.begin(), played.end(), KVSoundController::SOUND_CLICK), 3)
        << "Random, Reset and Back click";
}
