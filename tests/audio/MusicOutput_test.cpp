/*
 * Checks that streamed music goes to a platform output when the device is given one, while effects
 * keep to the device's own channels. The fixture hands AudioDevice a factory for an output that
 * only takes notes: each play() pushes a shared PlayingState into one global list. Tests read the
 * request from that state and write position and end into it, which the device picks up when asked
 * or at its next update().
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WaveOutput.h"
#include "platform/audio/MusicOutput.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/Env.h"

namespace {

using kvtest::WaveOutput;

const std::string kTone = std::string(KV_AUDIO_FIXTURES) + "/tone440.ogg";
const std::string kMusic = std::string(KV_SOUNDS_DIR) + "/WelcomeSound.ogg";

// A platform's music output that only notes what it is asked: the playings it gave that are
// still held, and the request of the last one.
struct PlayingState {
    std::string path;
    double startMs = 0;
    int plays = 0;
    // Below any volume a channel can ask for, so a volume of 0 differs from one never set.
    double volume = -1;
    double pan = -1;
    double positionMs = 0;
    bool ended = false;
    bool held = true;
};
// Shared with each NotedPlaying, so a state can still be read after the device has destroyed the
// playing; that is how `held` can be seen to turn false.
std::vector<std::shared_ptr<PlayingState>> playings;

class NotedPlaying final : public platform::MusicPlaying {
  public:
    explicit NotedPlaying(std::shared_ptr<PlayingState> state) : state_(std::move(state)) {}
    ~NotedPlaying() override { state_->held = false; }
    void setVolume(double volume, double pan) override {
        state_->volume = volume;
        state_->pan = pan;
    }
    double positionMs() const override { return state_->positionMs; }
    bool hasEnded() const override { return state_->ended; }

  private:
    std::shared_ptr<PlayingState> state_;
};

class NotedOutput final : public platform::MusicOutput {
  public:
    std::unique_ptr<platform::MusicPlaying> play(const std::string& path, double startMs,
                                                 int plays) override {
        auto state = std::make_shared<PlayingState>();
        state->path = path;
        state->startMs = startMs;
        state->plays = plays;
        playings.push_back(state);
        return std::make_unique<NotedPlaying>(state);
    }
};

std::unique_ptr<platform::MusicOutput> openNotedOutput() {
    return std::make_unique<NotedOutput>();
}

class PlatformMusic : public testing::Test {
  protected:
    void SetUp() override {
        playings.clear();
        ASSERT_TRUE(device.open());
    }

    // The comma expression makes WaveOutput first, so that ALSOFT_CONF is set before the device
    // exists; its value is dropped.
    rt::AudioDevice device{(WaveOutput::instance(), rt::AudioDevice::defaultStreamDecoding()),
                           openNotedOutput};
    // Declared after `device` and so destroyed before it: the Env points at the device.
    rt::ScopedEnv scoped{[this] {
        rt::Env env;
        env.audio = &device;
        return env;
    }()};
};

TEST_F(PlatformMusic, MusicPlaysThroughThePlatformAndEffectsKeepEveryChannel) {
    std::vector<std::shared_ptr<rt::SoundChannel>> effects;
    const auto tone = rt::Sound::fromOggFile(kTone);
    // Takes up every channel the device has; the music below must get one all the same.
    for (int i = 0; i < rt::AudioDevice::kChannelCount; ++i)
        effects.push_back(tone->play(0, 999));
    ASSERT_NE(effects.back(), nullptr);
    EXPECT_TRUE(playings.empty());

    const auto music = rt::Sound::streamFromOggFile(kMusic);
    ASSERT_NE(music, nullptr);
    const auto channel = music->play(1000, 9999, {2.5, -3});
    ASSERT_NE(channel, nullptr);
    ASSERT_EQ(playings.size(), 1u);
    const PlayingState& asked = *playings[0];
    EXPECT_EQ(asked.path, kMusic);
    EXPECT_EQ(asked.startMs, 1000);
    EXPECT_EQ(asked.plays, 9999);
    // Amplified as OpenAL would, the pan kept within its range.
    EXPECT_EQ(asked.volume, 2.5);
    EXPECT_EQ(asked.pan, -1);
    channel->setSoundTransform({0, 0.5});
    EXPECT_EQ(asked.volume, 0);
    EXPECT_EQ(asked.pan, 0.5);
    // The output was handed a path, not samples, so the device has no stream of its own to decode.
    EXPECT_EQ(device.decodingCount(), 0);
}

TEST_F(PlatformMusic, StoppingOrEndingLetsGoOfThePlaying) {
    const auto music = rt::Sound::streamFromOggFile(kMusic);
    ASSERT_NE(music, nullptr);

    const auto stopped = music->play(0, 9999);
    playings.back()->positionMs = 1234;
    EXPECT_EQ(stopped->position(), 1234);
    int completions = 0;
    stopped->setOnComplete([&] { ++completions; });
    stopped->stop();
    EXPECT_FALSE(playings.back()->held);
    EXPECT_FALSE(stopped->isPlaying());
    // The channel keeps the last position although the playing it came from is gone.
    EXPECT_EQ(stopped->position(), 1234);

    const auto ended = music->play(0, 1);
    ended->setOnComplete([&] { ++completions; });
    // An update before the end must leave the playing alone; only `ended` may finish it.
    device.update();
    EXPECT_TRUE(ended->isPlaying());
    playings.back()->ended = true;
    device.update();
    device.update();
    EXPECT_FALSE(ended->isPlaying());
    EXPECT_FALSE(playings.back()->held);
    // One completion from two channels: stop() runs none, and the second update() after the end
    // does not repeat it.
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(device.playingCount(), 0);
}

TEST_F(PlatformMusic, ClosingTheOutputStopsTheMusic) {
    const auto music = rt::Sound::streamFromOggFile(kMusic);
    const auto channel = music->play(0, 9999);
    // No update() follows, so close() itself has to drop the playing and end the channel.
    device.close();
    EXPECT_FALSE(playings.back()->held);
    EXPECT_FALSE(channel->isPlaying());
}

}  // namespace
