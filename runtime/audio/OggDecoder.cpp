#include "runtime/audio/OggDecoder.h"

#include <cstdlib>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace rt {

namespace {

bool isSupportedLayout(int channels, int sampleRate) {
    return (channels == 1 || channels == 2) && sampleRate > 0;
}

}  // namespace

std::optional<Pcm> decodeOggFile(const std::string& path) {
    int channels = 0;
    int sampleRate = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &sampleRate, &decoded);
    std::optional<Pcm> pcm;
    if (frames > 0 && decoded && isSupportedLayout(channels, sampleRate)) {
        pcm = Pcm{channels, sampleRate,
                  std::vector<std::int16_t>(decoded, decoded + std::size_t(frames) * channels)};
    }
    std::free(decoded);
    return pcm;
}

std::optional<double> oggLengthMs(const std::string& path) {
    int error = 0;
    stb_vorbis* vorbis = stb_vorbis_open_filename(path.c_str(), &error, nullptr);
    if (!vorbis) return std::nullopt;
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis);
    const unsigned frames = stb_vorbis_stream_length_in_samples(vorbis);
    stb_vorbis_close(vorbis);
    if (frames == 0 || !isSupportedLayout(info.channels, static_cast<int>(info.sample_rate))) {
        return std::nullopt;
    }
    return frames * 1000.0 / info.sample_rate;
}

}  // namespace rt
