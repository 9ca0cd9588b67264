#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "AllocationWatch.h"
#include "WaveOutput.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/Env.h"
#include "support/TempFolder.h"

namespace {

using kvtest::Recording;
using kvtest::WaveOutput;

const std::string kFixtures = KV_AUDIO_FIXTURES;
const std::string kTone = kFixtures + "/tone440.ogg";
constexpr double kToneMs = 300;

rt::Env envWith(rt::AudioDevice& device) {
    rt::Env env;
    env.audio = &device;
    return env;
}

// Runs the host's frames until `channel` has ended (or a few seconds have passed).
void playOut(rt::AudioDevice& device, const rt::SoundChannel& channel) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (channel.isPlaying() && std::chrono::steady_clock::now() < giveUp) {
        device.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Plays the test tone once through a fresh device and returns what came out.
Recording record(const rt::SoundTransform& transform, int loops = 0) {
    WaveOutput::instance();
    {
        rt::AudioDevice device;
        rt::ScopedEnv scoped(envWith(device));
        EXPECT_TRUE(device.open());
        const auto sound = rt::Sound::fromOggFile(kTone);
        EXPECT_NE(sound, nullptr);
        if (!sound) return {};
        const auto channel = sound->play(0, loops, transform);
        EXPECT_NE(channel, nullptr);
        if (channel) playOut(device, *channel);
    }
    return kvtest::readRecording(WaveOutput::instance().outputFile());
}

class SoundTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(device.open()); }

    rt::AudioDevice device;
    rt::ScopedEnv scoped{(WaveOutput::instance(), envWith(device))};
};

TEST(SoundOutput, VolumeAboveOneReallyAmplifies) {
    const Recording normal = record({1.0, 0.0});
    const Recording loud = record({3.0, 0.0});
    const double normalRms = kvtest::soundingRms(normal.left, normal.sampleRate, 200);
    const double loudRms = kvtest::soundingRms(loud.left, loud.sampleRate, 200);
    ASSERT_GT(normalRms, 0.01);
    EXPECT_NEAR(loudRms / normalRms, 3.0, 0.3);
}

TEST(SoundOutput, PanMovesTheSoundToOneSide) {
    const Recording left = record({1.0, -1.0});
    const Recording right = record({1.0, 1.0});
    auto rms = [](const Recording& r, const std::vector<float>& side) {
        return kvtest::soundingRms(side, r.sampleRate, 200);
    };
    EXPECT_GT(rms(left, left.left), 5 * rms(left, left.right));
    EXPECT_GT(rms(right, right.right), 5 * rms(right, right.left));
}

TEST(SoundOutput, LoopsCountThePlaysInAll) {
    struct Case {
        int loops;
        int plays;
    };
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        const Recording recording = record({1.0, 0.0}, c.loops);
        EXPECT_NEAR(kvtest::soundingMs(recording.left, recording.sampleRate), c.plays * kToneMs, 40)
            << "loops " << c.loops;
    }
}

TEST_F(SoundTest, CompletionRunsOnceWhenTheSoundEndsByItself) {
    const auto sound = rt::Sound::fromOggFile(kTone);
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->lengthMs(), kToneMs, 1);
    int completions = 0;
    const auto channel = sound->play(0, 2);
    ASSERT_NE(channel, nullptr);
    channel->setOnComplete([&] { ++completions; });
    playOut(device, *channel);
    device.update();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(device.playingCount(), 0);
}

TEST_F(SoundTest, StopEndsAtOnceWithoutCompletion) {
    const auto sound = rt::Sound::fromOggFile(kTone);
    ASSERT_NE(sound, nullptr);
    bool completed = false;
    const auto channel = sound->play(100, 999, {0.5, 0.0});
    ASSERT_NE(channel, nullptr);
    channel->setOnComplete([&] { completed = true; });
    EXPECT_GE(channel->position(), 99.0);
    channel->stop();
    channel->stop();
    device.update();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_FALSE(completed);
    EXPECT_GE(channel->position(), 99.0);
    EXPECT_EQ(device.playingCount(), 0);
}

TEST_F(SoundTest, AChannelPlaysOnWhenTheGameLetsGoOfIt) {
    const auto sound = rt::Sound::fromOggFile(kTone);
    ASSERT_NE(sound, nullptr);
    ASSERT_NE(sound->play(), nullptr);
    device.update();
    EXPECT_EQ(device.playingCount(), 1);
}

TEST_F(SoundTest, EveryChannelBusyGivesNoChannelUntilOneIsFree) {
    const auto sound = rt::Sound::fromOggFile(kTone);
    ASSERT_NE(sound, nullptr);
    std::vector<std::shared_ptr<rt::SoundChannel>> channels;
    for (int i = 0; i < rt::AudioDevice::kChannelCount; ++i) {
        channels.push_back(sound->play(0, 999));
        ASSERT_NE(channels.back(), nullptr) << i;
    }
    EXPECT_EQ(sound->play(), nullptr);
    channels.front()->stop();
    EXPECT_NE(sound->play(), nullptr);
}

TEST_F(SoundTest, TransformIsKeptWithinItsRange) {
    const auto sound = rt::Sound::fromOggFile(kTone);
    ASSERT_NE(sound, nullptr);
    const auto channel = sound->play();
    ASSERT_NE(channel, nullptr);
    channel->setSoundTransform({-2.0, 5.0});
    EXPECT_EQ(channel->soundTransform().volume, 0.0);
    EXPECT_EQ(channel->soundTransform().pan, 1.0);
}

TEST(SoundWithoutOutput, PlaysGiveNoChannelAndNothingFails) {
    struct Case {
        const char* what;
        bool switchedOff;
    };
    for (const Case& c : {Case{"no output device", false}, Case{"audio switched off", true}}) {
        WaveOutput::instance().takeAway();
        if (c.switchedOff) {
            WaveOutput::instance().restore();
            setenv(rt::kAudioSwitchVariable, "off", 1);
        }
        rt::AudioDevice device;
        rt::ScopedEnv scoped(envWith(device));
        EXPECT_FALSE(device.open()) << c.what;
        const auto sound = rt::Sound::fromOggFile(kTone);
        ASSERT_NE(sound, nullptr) << c.what;
        EXPECT_NEAR(sound->lengthMs(), kToneMs, 1) << c.what;
        EXPECT_EQ(sound->play(0, 9999, {3.0, 0.0}), nullptr) << c.what;
        device.update();
        unsetenv(rt::kAudioSwitchVariable);
        WaveOutput::instance().restore();
    }
}

TEST(SoundWithoutOutput, ASoundLoadedBeforeTheDeviceClosedGivesNoChannel) {
    WaveOutput::instance();
    rt::AudioDevice device;
    rt::ScopedEnv scoped(envWith(device));
    ASSERT_TRUE(device.open());
    const auto sound = rt::Sound::fromOggFile(kTone);
    ASSERT_NE(sound, nullptr);
    const auto channel = sound->play(0, 999);
    device.close();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(sound->play(), nullptr);
    ASSERT_TRUE(device.open());
    EXPECT_EQ(sound->play(), nullptr);
}

TEST(SoundFiles, UnreadableOrCorruptFilesGiveNoSound) {
    const testing_support::TempFolder folder;
    std::ifstream toneFile(kTone, std::ios::binary);
    const std::string tone{std::istreambuf_iterator<char>(toneFile), {}};
    // The tone with its comment count (after the vendor text) made enormous.
    std::string hugeCommentCount = tone;
    const auto comments = hugeCommentCount.find("\x03vorbis");
    ASSERT_NE(comments, std::string::npos);
    const auto vendorLength = static_cast<unsigned char>(hugeCommentCount[comments + 7]);
    hugeCommentCount.replace(comments + 11 + vendorLength, 4, "\xf0\xff\xff\x7f");
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty.ogg", ""},
        {"noise.ogg", std::string(4000, '\x5a')},
        {"truncated.ogg", tone.substr(0, 60)},
        {"header-only.ogg", tone.substr(0, 28) + std::string(3000, '\0')},
        {"huge-comment-count.ogg", hugeCommentCount},
    };
    for (bool withDevice : {false, true}) {
        WaveOutput::instance();
        rt::AudioDevice device;
        rt::ScopedEnv scoped(envWith(device));
        if (withDevice) {
            ASSERT_TRUE(device.open());
        }
        EXPECT_EQ(rt::Sound::fromOggFile(folder.file("missing.ogg")), nullptr);
        for (const Case& c : cases) {
            EXPECT_EQ(rt::Sound::fromOggFile(folder.write(c.name, c.bytes)), nullptr)
                << c.name << (withDevice ? " with a device" : " without a device");
        }
    }
}

TEST(SoundFiles, AHeaderClaimingAHugeLengthReservesOnlyWhatTheFileCanHold) {
    // The tone with its last page claiming four billion frames, eight gigabytes of samples.
    const std::string crafted = kFixtures + "/huge-length.ogg";
    WaveOutput::instance();
    rt::AudioDevice device;
    rt::ScopedEnv scoped(envWith(device));
    ASSERT_TRUE(device.open());
    std::shared_ptr<rt::Sound> sound;
    std::size_t largest = 0;
    {
        const kvtest::AllocationWatch watch;
        sound = rt::Sound::fromOggFile(crafted);
        largest = watch.largest();
    }
    EXPECT_LT(largest, std::size_t{1} << 20);
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->lengthMs(), kToneMs, 25);  // what the file really holds
    EXPECT_NE(sound->play(), nullptr);
}

}  // namespace
