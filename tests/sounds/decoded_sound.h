#pragma once

#include <optional>
#include <string>
#include <vector>

// One sound asset decoded from its OGG Vorbis file: interleaved samples scaled to -1..1.
struct DecodedSound {
    int channels = 0;
    int sampleRate = 0;
    std::vector<float> samples;

    std::size_t frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return sampleRate ? double(frames()) / sampleRate : 0.0; }
    float at(std::size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

// Decodes assets/sounds/<className>.ogg; nothing when the file is missing or broken.
std::optional<DecodedSound> decodeSound(const std::string& className);

// Decodes every sound once per test run and hands out the same copy afterwards.
const DecodedSound* cachedSound(const std::string& className);
