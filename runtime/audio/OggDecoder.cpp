#include "runtime/audio/OggDecoder.h"

#include "runtime/audio/VorbisHeaders.h"

#include <fstream>
#include <iterator>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace rt {

namespace {

// stb_vorbis is given one block of memory to work in rather than the heap: a corrupt file that
// asks for absurd sizes then simply fails, where a refused allocation of its own could leave
// it freeing pointers it never set. The block grows until the headers fit.
constexpr int kFirstArenaBytes = 512 * 1024;
constexpr int kLargestArenaBytes = 32 * 1024 * 1024;

class VorbisFile {
  public:
    explicit VorbisFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        bytes_.assign(std::istreambuf_iterator<char>(file), {});
        if (!vorbisCommentsAreSound(bytes_)) return;
        for (int size = kFirstArenaBytes; size <= kLargestArenaBytes; size *= 4) {
            arena_ = std::make_unique<char[]>(size);
            const stb_vorbis_alloc alloc{arena_.get(), size};
            int error = 0;
            vorbis_ = stb_vorbis_open_memory(bytes_.data(), static_cast<int>(bytes_.size()), &error,
                                             &alloc);
            if (vorbis_ || error != VORBIS_outofmem) break;
        }
    }
    ~VorbisFile() {
        if (vorbis_) stb_vorbis_close(vorbis_);
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    stb_vorbis* get() const { return vorbis_; }
    // Whether it opened with a layout the game plays: one or two channels.
    bool isPlayable() const {
        if (!vorbis_) return false;
        const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
        return (info.channels == 1 || info.channels == 2) && info.sample_rate > 0;
    }

  private:
    std::vector<unsigned char> bytes_;
    std::unique_ptr<char[]> arena_;
    stb_vorbis* vorbis_ = nullptr;
};

}  // namespace

std::optional<Pcm> decodeOggFile(const std::string& path) {
    VorbisFile file(path);
    if (!file.isPlayable()) return std::nullopt;
    const stb_vorbis_info info = stb_vorbis_get_info(file.get());
    Pcm pcm{info.channels, static_cast<int>(info.sample_rate), {}};
    pcm.samples.reserve(std::size_t(stb_vorbis_stream_length_in_samples(file.get())) *
                        info.channels);
    constexpr int kChunkFrames = 4096;
    std::vector<short> chunk(std::size_t(kChunkFrames) * info.channels);
    for (;;) {
        const int frames = stb_vorbis_get_samples_short_interleaved(
            file.get(), info.channels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        pcm.samples.insert(pcm.samples.end(), chunk.begin(),
                           chunk.begin() + std::ptrdiff_t(frames) * info.channels);
    }
    if (pcm.samples.empty()) return std::nullopt;
    return pcm;
}

std::optional<double> oggLengthMs(const std::string& path) {
    VorbisFile file(path);
    if (!file.isPlayable()) return std::nullopt;
    const unsigned frames = stb_vorbis_stream_length_in_samples(file.get());
    if (frames == 0) return std::nullopt;
    return frames * 1000.0 / stb_vorbis_get_info(file.get()).sample_rate;
}

}  // namespace rt
