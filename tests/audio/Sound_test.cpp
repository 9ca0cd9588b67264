/*
 * Plays Ogg files through a real AudioDevice into a wave file and measures the recording, or
 * checks what channels and device report on the way. Suites are repeated for each way of holding a
 * sound, the streaming ones only for the two streamed ways. The order matters: WaveOutput comes
 * before the device, the Env naming the device before a sound is loaded, and device.update() has
 * to run again and again for channels to end. A recording is read only after its device has
 * closed. The last tests cover a missing output and damaged files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <thread>

#include "support/AllocationWatch.h"
#include "HeapInUse.h"
#include "WaveOutput.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/OggDecoder.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/Env.h"
#include "support/TempFolder.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

using kvtest::Recording;
using kvtest::WaveOutput;
using Decoding = rt::AudioDevice::StreamDecoding;

const std::string kFixtures = KV_AUDIO_FIXTURES;
const std::string kTone = kFixtures + "/tone440.ogg";
constexpr double kToneMs = 300;
// An unbroken sine when looped: 441 periods of 882 Hz in 0.5 s.
const std::string kLoop = kFixtures + "/loop882.ogg";
constexpr double kLoopMs = 500;
constexpr double kLoopHz = 882;
// A music of the game, 50 s long.
const std::string kMusic = std::string(KV_SOUNDS_DIR) + "/WelcomeSound.ogg";

// How a sound is held and played: decoded whole when it loads, or streamed while it plays with
// its decoding on a thread of its own or in the host's frames.
struct Way {
    const char* name;
    // This alone picks the loader in load(); `decoding` goes to the device's constructor.
    bool streamed;
    Decoding decoding;
};
const Way kWays[] = {{"Whole", false, Decoding::OwnThread},
                     {"StreamedOnAThread", true, Decoding::OwnThread},
                     {"StreamedInTheFrames", true, Decoding::MainLoop}};
// Picked by index, so the whole-decoded way must stay first in kWays.
const Way kStreamedWays[] = {kWays[1], kWays[2]};
// Becomes the end of the test's name, where GoogleTest takes only letters, digits and underscores;
// the names in kWays have to keep to that.
std::string nameOf(const testing::TestParamInfo<Way>& info) {
    return info.param.name;
}
// GoogleTest finds this by argument lookup and prints the name instead of the struct's raw bytes.
void PrintTo(const Way& way, std::ostream* out) {
    *out << way.name;
}

std::shared_ptr<rt::Sound> load(const Way& way, const std::string& path) {
    return way.streamed ? rt::Sound::streamFromOggFile(path) : rt::Sound::fromOggFile(path);
}

// A file that cannot be opened gives an empty string, not an error.
std::string readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The Env holds only a pointer, so the device must outlive the ScopedEnv made from it.
rt::Env envWith(rt::AudioDevice& device) {
    rt::Env env;
    env.audio = &device;
    return env;
}

// Runs the host's frames (about 100 a second) while `until` says no, for at most `most`.
template <typename Until>
void runFrames(rt::AudioDevice& device, Until until,
               std::chrono::milliseconds most = std::chrono::seconds(10)) {
    const auto giveUp = std::chrono::steady_clock::now() + most;
    // `until` is asked before each frame, so nothing runs once it holds. One that always says no
    // makes this a plain wait of `most` with the frames still running.
    while (!until() && std::chrono::steady_clock::now() < giveUp) {
        device.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Runs the host's frames until `channel` has ended (or a few seconds have passed).
void playOut(rt::AudioDevice& device, const rt::SoundChannel& channel) {
    runFrames(device, [&] { return !channel.isPlaying(); });
}

// Plays a sound once through a fresh device and returns what came out.
Recording record(const Way& way, const std::string& path, const rt::SoundTransform& transform,
                 int loops = 0) {
    WaveOutput::instance();
    {
        // This inner scope ends before the file is read: the channel, sound and Env go first, then
        // the device, whose closing completes the wave file.
        rt::AudioDevice device(way.decoding);
        rt::ScopedEnv scoped(envWith(device));
        // EXPECT rather than ASSERT, since a fatal assertion returns without a value and this
        // function has a result.
        EXPECT_TRUE(device.open());
        const auto sound = load(way, path);
        EXPECT_NE(sound, nullptr);
        if (!sound) return {};
        const auto channel = sound->play(0, loops, transform);
        EXPECT_NE(channel, nullptr);
        if (channel) playOut(device, *channel);
    }
    return kvtest::readRecording(WaveOutput::instance().outputFile());
}

class SoundOutput : public testing::TestWithParam<Way> {};
// With the empty prefix a test is named like SoundOutput.PanMovesTheSoundToOneSide/Whole.
INSTANTIATE_TEST_SUITE_P(, SoundOutput, testing::ValuesIn(kWays), nameOf);

TEST_P(SoundOutput, VolumeAboveOneReallyAmplifies) {
    const Recording normal = record(GetParam(), kTone, {1.0, 0.0});
    const Recording loud = record(GetParam(), kTone, {3.0, 0.0});
    // The 200 ms window fits within the 300 ms tone, so the silence after it does not lower the
    // result.
    const double normalRms = kvtest::soundingRms(normal.left, normal.sampleRate, 200);
    const double loudRms = kvtest::soundingRms(loud.left, loud.sampleRate, 200);
    // Silence would make the ratio below meaningless, so the test stops here without a sound.
    ASSERT_GT(normalRms, 0.01);
    EXPECT_NEAR(loudRms / normalRms, 3.0, 0.3);
}

TEST_P(SoundOutput, PanMovesTheSoundToOneSide) {
    const Recording left = record(GetParam(), kTone, {1.0, -1.0});
    const Recording right = record(GetParam(), kTone, {1.0, 1.0});
    auto rms = [](const Recording& r, const std::vector<float>& side) {
        return kvtest::soundingRms(side, r.sampleRate, 200);
    };
    EXPECT_GT(rms(left, left.left), 5 * rms(left, left.right));
    EXPECT_GT(rms(right, right.right), 5 * rms(right, right.left));
}

TEST_P(SoundOutput, LoopsCountThePlaysInAll) {
    struct Case {
        int loops;
        int plays;
    };
    // 0 and 1 both mean a single play, 300 ms; 3 means three plays, 900 ms, not one play and three
    // repeats.
    for (const Case& c : {Case{0, 1}, Case{1, 1}, Case{3, 3}}) {
        const Recording recording = record(GetParam(), kTone, {1.0, 0.0}, c.loops);
        EXPECT_NEAR(kvtest::soundingMs(recording.left, recording.sampleRate), c.plays * kToneMs, 40)
            << "loops " << c.loops;
    }
}

TEST_P(SoundOutput, LoopsJoinWithoutAGapOrAClick) {
    const Recording recording = record(GetParam(), kLoop, {1.0, 0.0}, 3);
    const std::vector<float>& samples = recording.left;
    // Three plays make 1500 ms; gaps at the two joins would lengthen that.
    EXPECT_NEAR(kvtest::soundingMs(samples, recording.sampleRate), 3 * kLoopMs, 5);
    // From the first sounding sample to the last: one sine, every step between two samples
    // within what the sine itself moves, never a run of silent samples.
    auto first =
        std::find_if(samples.begin(), samples.end(), [](float s) { return std::fabs(s) > 0.005f; });
    // base() of the reverse iterator points one past the last loud sample, so the range from first
    // to last includes it.
    auto last = std::find_if(samples.rbegin(), samples.rend(), [](float s) {
                    return std::fabs(s) > 0.005f;
                }).base();
    ASSERT_LT(first, last);
    float peak = 0;
    for (auto s = first; s != last; ++s)
        peak = std::max(peak, std::fabs(*s));
    // A sine moves at most peak * 2 * pi * f / rate between two samples. At 882 Hz and 44100
    // samples a second that is 2 * pi / 50, about 0.126 of the peak; a click at a join would jump
    // further.
    const double sineStep = peak * 2 * std::numbers::pi * kLoopHz / recording.sampleRate;
    double largestStep = 0;
    int silentRun = 0;
    int longestSilentRun = 0;
    // Starts at the second sample because each step looks back by one.
    for (auto s = first + 1; s != last; ++s) {
        largestStep = std::max(largestStep, double(std::fabs(*s - *(s - 1))));
        silentRun = std::fabs(*s) < 0.01f * peak ? silentRun + 1 : 0;
        longestSilentRun = std::max(longestSilentRun, silentRun);
    }
    EXPECT_LT(largestStep, 1.2 * sineStep);
    // Where the sine crosses zero it moves about 12% of the peak a sample, far more than the 2%
    // wide band counted as silent. A crossing therefore gives short runs only, and three in a row
    // mean a gap.
    EXPECT_LT(longestSilentRun, 3);
}

class SoundTest : public testing::TestWithParam<Way> {
  protected:
    void SetUp() override { ASSERT_TRUE(device.open()); }
    std::shared_ptr<rt::Sound> load(const std::string& path) const {
        // The leading :: reaches the free function, which this member's name would otherwise hide.
        return ::load(GetParam(), path);
    }

    // GoogleTest builds a new fixture for each test, so no channel or sound carries over from the
    // one before.
    rt::AudioDevice device{(WaveOutput::instance(), GetParam().decoding)};
    rt::ScopedEnv scoped{envWith(device)};
};
INSTANTIATE_TEST_SUITE_P(, SoundTest, testing::ValuesIn(kWays), nameOf);

TEST_P(SoundTest, CompletionRunsOnceWhenTheSoundEndsByItself) {
    const auto sound = load(kTone);
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->lengthMs(), kToneMs, 1);
    int completions = 0;
    // Two plays, yet one completion: it belongs to the channel's end, not to each pass through the
    // sound.
    const auto channel = sound->play(0, 2);
    ASSERT_NE(channel, nullptr);
    channel->setOnComplete([&] { ++completions; });
    playOut(device, *channel);
    // One more frame after the end, to show that the completion does not run again.
    device.update();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_EQ(device.playingCount(), 0);
    EXPECT_EQ(device.decodingCount(), 0);
}

TEST_P(SoundTest, StopEndsAtOnceWithoutCompletion) {
    const auto sound = load(kTone);
    ASSERT_NE(sound, nullptr);
    bool completed = false;
    // Starts 100 ms in, so a position of at least 99 shows that the start offset counts; the
    // missing 1 ms leaves room for rounding.
    const auto channel = sound->play(100, 999, {0.5, 0.0});
    ASSERT_NE(channel, nullptr);
    channel->setOnComplete([&] { completed = true; });
    EXPECT_GE(channel->position(), 99.0);
    channel->stop();
    // Stopping a stopped channel must change nothing.
    channel->stop();
    device.update();
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_FALSE(completed);
    EXPECT_GE(channel->position(), 99.0);
    EXPECT_EQ(device.playingCount(), 0);
}

TEST_P(SoundTest, AChannelPlaysOnWhenTheGameLetsGoOfIt) {
    const auto sound = load(kTone);
    ASSERT_NE(sound, nullptr);
    // The returned pointer is dropped at once, so the count of 1 below means that the device
    // itself keeps the channel playing.
    ASSERT_NE(sound->play(), nullptr);
    device.update();
    EXPECT_EQ(device.playingCount(), 1);
}

TEST_P(SoundTest, EveryChannelBusyGivesNoChannelUntilOneIsFree) {
    const auto sound = load(kTone);
    ASSERT_NE(sound, nullptr);
    std::vector<std::shared_ptr<rt::SoundChannel>> channels;
    for (int i = 0; i < rt::AudioDevice::kChannelCount; ++i) {
        channels.push_back(sound->play(0, 999));
        ASSERT_NE(channels.back(), nullptr) << i;
    }
    EXPECT_EQ(sound->play(), nullptr);
    // The channel must be free again at once: no update() runs before the next play.
    channels.front()->stop();
    EXPECT_NE(sound->play(), nullptr);
}

TEST_P(SoundTest, TransformIsKeptWithinItsRange) {
    const auto sound = load(kTone);
    ASSERT_NE(sound, nullptr);
    const auto channel = sound->play();
    ASSERT_NE(channel, nullptr);
    // Volume is bounded below, so -2 becomes 0, but values above 1 pass, as the amplifying test
    // needs. Pan is held to -1..1, so 5 becomes 1.
    channel->setSoundTransform({-2.0, 5.0});
    EXPECT_EQ(channel->soundTransform().volume, 0.0);
    EXPECT_EQ(channel->soundTransform().pan, 1.0);
}

TEST_P(SoundTest, TheOutputGoingAwayEndsEveryChannelAndTheGameGoesOnInSilence) {
    const auto sound = load(kLoop);
    ASSERT_NE(sound, nullptr);
    // failWrites() works on a device opened after it, hence the close and the second open. The
    // sound is loaded anew because one loaded before a close gives no channel any more.
    device.close();
    // Every write of the output fails a few milliseconds after it opens.
    WaveOutput::instance().failWrites();
    ASSERT_TRUE(device.open());
    const auto reloaded = load(kLoop);
    ASSERT_NE(reloaded, nullptr);
    bool completed = false;
    const auto channel = reloaded->play(0, 9999);
    ASSERT_NE(channel, nullptr);
    channel->setOnComplete([&] { completed = true; });
    // The loss is noticed in update(), so frames run until the device reports itself closed; the
    // limit keeps a failure from hanging the test.
    runFrames(
        device, [&] { return !device.isOpen(); }, std::chrono::seconds(3));
    WaveOutput::instance().restore();
    EXPECT_FALSE(device.isConnected());
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(channel->isPlaying());
    EXPECT_FALSE(completed);
    EXPECT_EQ(device.decodingCount(), 0);
    EXPECT_EQ(reloaded->play(), nullptr);
    // Calls on a channel whose output is gone must do no harm: the game may still hold it.
    channel->setSoundTransform({0.5, 0.0});
    channel->stop();
    device.update();
    EXPECT_EQ(device.playingCount(), 0);
}

class SoundStreaming : public SoundTest {};
INSTANTIATE_TEST_SUITE_P(, SoundStreaming, testing::ValuesIn(kStreamedWays), nameOf);

TEST_P(SoundStreaming, APlayingMusicHoldsAFewPiecesAndGivesThemBackWhenStopped) {
    const auto music = load(kMusic);
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(music->lengthMs(), 49660, 10);
    // Taken after loading, so the difference measures what playing adds and not what the sound
    // itself holds.
    const std::size_t before = kvtest::heapInUse();
    const auto channel = music->play(0, 9999);
    ASSERT_NE(channel, nullptr);
    // Long enough for the queue to fill and pieces to come round again.
    runFrames(
        device, [] { return false; }, std::chrono::milliseconds(1500));
    EXPECT_GT(channel->position(), 1000.0);
    const std::size_t held = kvtest::heapInUse() - before;
    EXPECT_LT(held, std::size_t{640} * 1024);  // the whole music would be 8.8 MB
    EXPECT_EQ(device.decodingCount(), 1);
    channel->stop();
    // The decoding need not be over when stop() returns, so frames run until the count falls to 0
    // before the heap is measured again.
    runFrames(
        device, [&] { return device.decodingCount() == 0; }, std::chrono::seconds(2));
    EXPECT_EQ(device.decodingCount(), 0);
    // The 16 KB leave room for small allocations that outlive the playing.
    EXPECT_LT(kvtest::heapInUse(), before + 16 * 1024);
}

TEST_P(SoundStreaming, AMusicAtVolumeZeroPlaysOnSilentlyAndSoundsWhenTurnedUp) {
    // Longer than the queue the stream fills ahead: it must be fed while silent.
    const auto sound = load(kLoop);
    ASSERT_NE(sound, nullptr);
    // Six plays of 500 ms, 3000 ms in all, beginning at volume 0.
    const auto channel = sound->play(0, 6, {0.0, 0.0});
    ASSERT_NE(channel, nullptr);
    const auto start = std::chrono::steady_clock::now();
    // 1800 ms pass in silence, which leaves 1200 ms to be heard after the volume is turned up.
    runFrames(
        device, [] { return false; }, std::chrono::milliseconds(1800));
    ASSERT_TRUE(channel->isPlaying());
    channel->setSoundTransform({1.0, 0.0});
    playOut(device, *channel);
    const double playedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Silent time has to count as played: a channel that paused at volume 0 would need about 1800
    // + 3000 = 4800 ms.
    EXPECT_NEAR(playedMs, 6 * kLoopMs, 200);
    // Closing completes the wave file, which must happen before it is read.
    device.close();
    const Recording recording = kvtest::readRecording(WaveOutput::instance().outputFile());
    // Sounding from when it was turned up to its end.
    EXPECT_NEAR(kvtest::soundingMs(recording.left, recording.sampleRate), 6 * kLoopMs - 1800, 150);
}

TEST(SoundWithoutOutput, PlaysGiveNoChannelAndNothingFails) {
    struct Case {
        const char* what;
        bool switchedOff;
    };
    for (const Case& c : {Case{"no output device", false}, Case{"audio switched off", true}}) {
        WaveOutput::instance().takeAway();
        if (c.switchedOff) {
            // The output is put back for this case, so only the switch can be what makes open()
            // fail.
            WaveOutput::instance().restore();
            setenv(rt::kAudioSwitchVariable, "off", 1);
        }
        rt::AudioDevice device;
        rt::ScopedEnv scoped(envWith(device));
        EXPECT_FALSE(device.open()) << c.what;
        for (const Way& way : kWays) {
            const auto sound = load(way, kTone);
            // Loading does not depend on an output: the sound exists and knows its length, and
            // only play() gives nothing.
            ASSERT_NE(sound, nullptr) << c.what << ", " << way.name;
            EXPECT_NEAR(sound->lengthMs(), kToneMs, 1) << c.what;
            EXPECT_EQ(sound->play(0, 9999, {3.0, 0.0}), nullptr) << c.what << ", " << way.name;
        }
        device.update();
        EXPECT_FALSE(device.isConnected());
        // Both causes are undone, so the next case starts from a working output.
        unsetenv(rt::kAudioSwitchVariable);
        WaveOutput::instance().restore();
    }
}

TEST(SoundWithoutOutput, ASoundLoadedBeforeTheDeviceClosedGivesNoChannel) {
    for (const Way& way : kWays) {
        WaveOutput::instance();
        rt::AudioDevice device(way.decoding);
        rt::ScopedEnv scoped(envWith(device));
        ASSERT_TRUE(device.open());
        const auto sound = load(way, kTone);
        ASSERT_NE(sound, nullptr);
        const auto channel = sound->play(0, 999);
        device.close();
        EXPECT_FALSE(channel->isPlaying()) << way.name;
        EXPECT_EQ(sound->play(), nullptr) << way.name;
        ASSERT_TRUE(device.open());
        // Reopening does not revive the sound; it has to be loaded again to play.
        EXPECT_EQ(sound->play(), nullptr) << way.name;
    }
}

TEST(SoundFiles, UnreadableOrCorruptFilesGiveNoSound) {
    const testing_support::TempFolder folder;
    const std::string tone = readBytes(kTone);
    // The tone with its comment count (after the vendor text) made enormous.
    std::string hugeCommentCount = tone;
    const auto comments = hugeCommentCount.find("\x03vorbis");
    ASSERT_NE(comments, std::string::npos);
    // The packet starts with a type byte and "vorbis", 7 bytes, then the vendor text's length in 4
    // bytes, lowest first. Reading just the lowest is enough for a text shorter than 256 bytes.
    const auto vendorLength = static_cast<unsigned char>(hugeCommentCount[comments + 7]);
    // The count follows 7 + 4 bytes and the vendor text. These four bytes, lowest first, read
    // 0x7ffffff0, over two billion comments.
    hugeCommentCount.replace(comments + 11 + vendorLength, 4, "\xf0\xff\xff\x7f");
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The first page is 28 bytes of page header and a 30-byte packet, 58 in all. Cutting at 60
    // leaves hardly more than that page; cutting at 28 leaves a page header with zeros where its
    // packet should be.
    const Case cases[] = {
        {"empty.ogg", ""},
        {"noise.ogg", std::string(4000, '\x5a')},
        {"truncated.ogg", tone.substr(0, 60)},
        {"header-only.ogg", tone.substr(0, 28) + std::string(3000, '\0')},
        {"huge-comment-count.ogg", hugeCommentCount},
        {"many-dimensions.ogg", readBytes(kFixtures + "/many-dimensions.ogg")},
    };
    // Files must be refused in the same way whether or not a device is open.
    for (bool withDevice : {false, true}) {
        WaveOutput::instance();
        rt::AudioDevice device;
        rt::ScopedEnv scoped(envWith(device));
        if (withDevice) {
            ASSERT_TRUE(device.open());
        }
        for (const Way& way : kWays) {
            const std::string how = std::string(way.name) + (withDevice ? ", with a device" : "");
            EXPECT_EQ(load(way, folder.file("missing.ogg")), nullptr) << how;
            for (const Case& c : cases)
                EXPECT_EQ(load(way, folder.write(c.name, c.bytes)), nullptr)
                    << c.name << ", " << how;
        }
    }
}

TEST(SoundFiles, AHeaderClaimingAHugeLengthReservesOnlyWhatTheFileCanHold) {
    // The tone with its last page claiming four billion frames, eight gigabytes of samples.
    const std::string crafted = kFixtures + "/huge-length.ogg";
    for (const Way& way : kWays) {
        WaveOutput::instance();
        rt::AudioDevice device(way.decoding);
        rt::ScopedEnv scoped(envWith(device));
        ASSERT_TRUE(device.open());
        // Made after the device has opened, so that opening it stays out of the measurement.
        const kvtest::AllocationWatch watch;
        const auto sound = load(way, crafted);
        ASSERT_NE(sound, nullptr) << way.name;
        const auto channel = sound->play();
        ASSERT_NE(channel, nullptr) << way.name;
        playOut(device, *channel);
        // The limit is 1 MiB for a single allocation, far below the gigabytes the header claims.
        EXPECT_LT(watch.largest(), std::size_t{1} << 20) << way.name;
        if (!way.streamed) {
            // Asked only of a sound decoded whole, since a streamed one has not been read to its
            // end when it loads.
            EXPECT_NEAR(sound->lengthMs(), kToneMs, 25);  // what it really holds
        }
    }
}

// The game's samples become 16-bit exactly as the decoder's own conversion makes them, and a
// damaged file whose samples come out wild plays without a fault: the
// sanitizers' build stops at the overflow the decoder's own conversion makes of them.
TEST(SoundFiles, SamplesAreTheDecodersOwnAndWildOnesStayInRange) {
    for (const std::string& path : {kTone, kMusic}) {
        const std::string bytes = readBytes(path);
        int channels = 0, rate = 0;
        short* own = nullptr;
        // Returns frames, so the sample count is frames * channels, or a negative number on
        // failure. The decoder allocates `own` with malloc, hence the std::free() once it is
        // copied.
        const int frames =
            stb_vorbis_decode_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<int>(bytes.size()), &channels, &rate, &own);
        ASSERT_GT(frames, 0) << path;
        const std::vector<std::int16_t> expected(own, own + std::ptrdiff_t(frames) * channels);
        std::free(own);
        const auto decoded = rt::decodeOggFile(path);
        ASSERT_TRUE(decoded) << path;
        EXPECT_TRUE(decoded->samples == expected) << path;
    }
    // Effects are decoded whole when they load (a stream of this file is refused: it claims no
    // length).
    WaveOutput::instance();
    rt::AudioDevice device;
    rt::ScopedEnv scoped(envWith(device));
    ASSERT_TRUE(device.open());
    const auto sound = rt::Sound::fromOggFile(kFixtures + "/wild-samples.ogg");
    ASSERT_NE(sound, nullptr);
    const auto channel = sound->play();
    ASSERT_NE(channel, nullptr);
    // Getting to the end is the test here: the samples must go through conversion and output
    // without a fault.
    playOut(device, *channel);
    EXPECT_FALSE(channel->isPlaying());
}

}  // namespace
