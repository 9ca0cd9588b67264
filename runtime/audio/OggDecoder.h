#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// Decoded sound: interleaved 16-bit samples.
struct Pcm {
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::int16_t> samples;

    std::int64_t frames() const { return channels > 0 ? std::ssize(samples) / channels : 0; }
};

// Decodes a whole OGG Vorbis file of one or two channels. Nothing when the file cannot be read,
// is not Vorbis, holds no samples or has more channels.
std::optional<Pcm> decodeOggFile(const std::string& path);
// The same for a file's bytes.
std::optional<Pcm> decodeOgg(std::vector<unsigned char> bytes);

// The length of an OGG Vorbis file in milliseconds, read from its headers without decoding;
// nothing when the file cannot be read or is not Vorbis.
std::optional<double> oggLengthMs(const std::string& path);

}  // namespace rt
