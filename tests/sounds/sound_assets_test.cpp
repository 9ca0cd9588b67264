// Checks every sound the game plays against what its moment needs: it is there and decodes,
// it lasts as long as that moment, it never clips, effects are about equally loud and begin
// and end in silence, and the musics loop without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "decoded_sound.h"
#include "sound_catalogue.h"

namespace {

// -1 dBFS: the highest peak a sound may reach as the game plays it.
const double kPeakLimit = std::pow(10.0, -1.0 / 20.0);
// The largest step between a music's last and first sample that still passes for music (about
// -30 dBFS): the loud parts of the musics step this far from one sample to the next, while a
// loop cut without its crossfade jumps past it.
constexpr double kLoopClickThreshold = 0.03;
// The first and the last sample of an effect sit this close to silence (about -40 dBFS).
constexpr double kEdgeSilence = 0.01;

double peakOf(const DecodedSound& sound) {
    double peak = 0;
    for (float s : sound.samples)
        peak = std::max(peak, double(std::fabs(s)));
    return peak;
}

double rmsDbOf(const DecodedSound& sound) {
    double sum = 0;
    for (float s : sound.samples)
        sum += double(s) * s;
    return 10 * std::log10(sum / double(sound.samples.size()));
}

const DecodedSound& decoded(const std::string& className) {
    const DecodedSound* sound = cachedSound(className);
    if (sound == nullptr) {
        ADD_FAILURE() << className << ".ogg is missing or does not decode";
        static const DecodedSound empty{1, 44100, {0.0f}};
        return empty;
    }
    return *sound;
}

TEST(SoundAssets, EveryClassNameOfBothTablesDecodesAt44100Hz) {
    ASSERT_EQ(musicAssets().size(), 7u);
    ASSERT_EQ(effectAssets().size(), 52u);
    for (const auto& name : musicAssets()) {
        const auto& music = decoded(name);
        EXPECT_EQ(music.sampleRate, 44100) << name;
        EXPECT_EQ(music.channels, 2) << name;
    }
    for (const auto& effect : effectAssets()) {
        const auto& sound = decoded(effect.className);
        EXPECT_EQ(sound.sampleRate, 44100) << effect.className;
        EXPECT_GT(peakOf(sound), 0.1) << effect.className << " is nearly silent";
    }
}

TEST(SoundAssets, DurationsFitTheirMoments) {
    for (const auto& name : musicAssets()) {
        const double seconds = decoded(name).seconds();
        EXPECT_GE(seconds, 40.0) << name;
        EXPECT_LE(seconds, 90.0) << name;
    }
    for (const auto& effect : effectAssets()) {
        const double seconds = decoded(effect.className).seconds();
        EXPECT_GE(seconds, 0.05) << effect.className;
        EXPECT_LT(seconds, effect.spoken ? 3.0 : 4.0) << effect.className;
    }
}

TEST(SoundAssets, PeaksStayBelowMinusOneDbfsEvenWhereTheGameAmplifies) {
    for (const auto& name : musicAssets())
        EXPECT_LE(peakOf(decoded(name)), kPeakLimit) << name;
    for (const auto& effect : effectAssets()) {
        const double played = peakOf(decoded(effect.className)) * std::max(1.0, effect.ownMaximum);
        EXPECT_LE(played, kPeakLimit) << effect.className << " played at x" << effect.ownMaximum;
    }
}

TEST(SoundAssets, EffectsAreWithinSixDbOfTheirMedianLoudness) {
    std::vector<double> levels;
    for (const auto& effect : effectAssets())
        levels.push_back(rmsDbOf(decoded(effect.className)));
    std::vector<double> sorted = levels;
    std::sort(sorted.begin(), sorted.end());
    const double median = (sorted[sorted.size() / 2 - 1] + sorted[sorted.size() / 2]) / 2;
    for (std::size_t i = 0; i < levels.size(); ++i)
        EXPECT_NEAR(levels[i], median, 6.0) << effectAssets()[i].className;
}

TEST(SoundAssets, EffectsBeginAndEndInSilence) {
    for (const auto& effect : effectAssets()) {
        const auto& sound = decoded(effect.className);
        for (int c = 0; c < sound.channels; ++c) {
            EXPECT_LT(std::fabs(sound.at(0, c)), kEdgeSilence) << effect.className;
            EXPECT_LT(std::fabs(sound.at(sound.frames() - 1, c)), kEdgeSilence) << effect.className;
        }
    }
}

TEST(SoundAssets, MusicLoopsJoinWithoutAClick) {
    for (const auto& name : musicAssets()) {
        const auto& music = decoded(name);
        for (int c = 0; c < music.channels; ++c) {
            const double jump = std::fabs(music.at(music.frames() - 1, c) - music.at(0, c));
            EXPECT_LT(jump, kLoopClickThreshold) << name << " channel " << c;
        }
    }
}

}  // namespace
