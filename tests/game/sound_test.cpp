// The sound controller's volume rules and the toggles, heard through a real sound output (OpenAL
// writing to a wave file), read back in the log of what played at which volume.
#include "MenuFixture.h"
#include "audio/WaveOutput.h"

#include "game/audio/KVSoundController.h"
#include "runtime/audio/AudioDevice.h"

using kv::Kivaro;
using kv::KVSoundController;

class SoundTest : public MenuTest {
  protected:
    void SetUp() override {
        kvtest::WaveOutput::instance();  // before the game opens its output
        MenuTest::SetUp();
        ASSERT_TRUE(rt::env().audio->isOpen());
        controller = Kivaro::soundController.get();
        clearLog();
    }
    bool withSound() const override { return true; }

    // The plays (kind "sound") of one asset, as their volumes.
    std::vector<double> playsOf(const std::string& asset) const {
        std::vector<double> out;
        for (const auto& entry : logOf("sound"))
            if (entry["asset"] == asset) out.push_back(entry["volume"]);
        return out;
    }
    KVSoundController* controller = nullptr;
};

TEST_F(SoundTest, MusicStartsOnceAndAnotherMusicTakesOver) {
    // The welcome music is already playing: asking again leaves it alone.
    controller->playMusic(KVSoundController::MUSIC_WELCOME);
    EXPECT_TRUE(playsOf("WelcomeSound").empty());
    controller->playMusic(KVSoundController::MUSIC_INGAME2);
    ASSERT_EQ(playsOf("IngameSound2").size(), 1u);
    EXPECT_NEAR(playsOf("IngameSound2")[0], 0.6 * 0.6, 1e-9);
    EXPECT_FALSE(controller->music(KVSoundController::MUSIC_WELCOME)->hasChannel());
    EXPECT_EQ(logOf("soundStop").at(0)["asset"], "WelcomeSound");
}

TEST_F(SoundTest, SilentMusicStartsSilentAndSoundsWhenTheLevelComesBack) {
    controller->setMusicVolume(0);
    controller->playMusic(KVSoundController::MUSIC_INGAME1);
    EXPECT_EQ(playsOf("IngameSound1"), std::vector<double>{0});
    controller->setMusicVolume(50);
    auto changes = logOf("soundVolume");
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back()["asset"], "IngameSound1");
    EXPECT_NEAR(changes.back()["volume"].get<double>(), 0.5 * 0.6, 1e-9);
}

TEST_F(SoundTest, LevelsAreClampedAndEffectsPlayAtTheirOwnMaximum) {
    struct Case {
        bool music;
        int percent;
        double level;
    } cases[] = {{true, 150, 1.0}, {true, -5, 0.0}, {false, -5, 0.0}, {false, 100, 1.0}};
    for (const auto& c : cases) {
        if (c.music) {
            controller->setMusicVolume(c.percent);
            EXPECT_EQ(controller->musicLevel(), c.level) << c.percent;
        } else {
            controller->setSoundVolume(c.percent);
            EXPECT_EQ(controller->soundLevel(), c.level) << c.percent;
        }
    }
    for (int id : {KVSoundController::SOUND_CAPAPPEAR, KVSoundController::SOUND_CROWD,
                   KVSoundController::SOUND_EXPRESSION1, KVSoundController::SOUND_CLICK})
        controller->playSound(id);
    EXPECT_EQ(playsOf("CapAppearSound"), std::vector<double>{3.0});
    EXPECT_EQ(playsOf("CrowdSound"), std::vector<double>{3.0});
    EXPECT_EQ(playsOf("Expression1Sound"), std::vector<double>{1.2});
    EXPECT_EQ(playsOf("ClickSound"), std::vector<double>{1.0});
}

TEST_F(SoundTest, ARepeatedEffectCutsItselfOffAndStoppingNothingIsHarmless) {
    controller->stopAllSoundEffects();
    int playing = rt::env().audio->playingCount();
    controller->playSound(KVSoundController::SOUND_CLICK);
    controller->playSound(KVSoundController::SOUND_CLICK);
    EXPECT_EQ(playsOf("ClickSound").size(), 2u);
    EXPECT_EQ(rt::env().audio->playingCount(), playing + 1);  // one click sounding, not two
    controller->stopAllSoundEffects();
    controller->stopAllSoundEffects();
    controller->playSound(KVSoundController::SOUND_SELECTION);  // the id without a sound
    EXPECT_EQ(controller->currentSoundIndex, KVSoundController::SOUND_SELECTION);
}

TEST_F(SoundTest, MusicSwitchedBackOnPlaysAtHalfUntilTheNextScreen) {
    waitForTitle();
    openPanel();
    run("tap settingOptions/s1\n");
    clearLog();
    run("tap settingOptions/s2\n");
    EXPECT_FALSE(Kivaro::musicOff);
    auto changes = logOf("soundVolume");
    ASSERT_FALSE(changes.empty());
    EXPECT_NEAR(changes.back()["volume"].get<double>(), 0.5 * 0.8, 1e-9);
    clearLog();
    run("tap 100 300\nwait 12\ntap btnPlay\n");  // the board's music comes at 60 percent
    std::vector<double> music;
    for (const auto& entry : logOf("sound"))
        if (entry["group"] == "music") music.push_back(entry["volume"]);
    ASSERT_EQ(music.size(), 1u);
    EXPECT_NEAR(music[0], 0.6 * 0.6, 1e-9);
}

TEST_F(SoundTest, EffectsSwitchedOffStaySilentThroughTheBackground) {
    waitForTitle();
    openPanel();
    run("tap settingOptions/s3\ndeactivate\nactivate\n");
    EXPECT_TRUE(Kivaro::soundOff);
    EXPECT_EQ(controller->soundLevel(), 0);
    EXPECT_NEAR(controller->musicLevel(), 0.6, 1e-9);  // the music comes back at 60 percent
    clearLog();
    run("tap btnSetting\n");
    for (const auto& entry : logOf("sound"))
        EXPECT_EQ(entry["volume"].get<double>(), 0);
    // The welcome screen's own effects button still shows what it was built with.
    auto* own = dynamic_cast<rt::MovieClip*>(find("btnSound"));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->currentFrame(), 1);
}
