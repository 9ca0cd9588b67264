#include "runtime/audio/VorbisFile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/audio/VorbisHeaders.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace rt {

namespace {

// stb_vorbis is given one block of memory to work in rather than the heap: a corrupt file that
// asks for absurd sizes then simply fails, where a refused allocation of its own could leave
// it freeing pointers it never set. The block grows until the headers fit; the game's sounds
// need a little under 200 KB.
constexpr int kFirstArenaBytes = 256 * 1024;
constexpr int kLargestArenaBytes = 32 * 1024 * 1024;
// The headers sit at the start of a file: a streamed file's comments are checked in this much.
constexpr std::size_t kHeaderBytes = 64 * 1024;

std::vector<unsigned char> readStart(const std::string& path, std::size_t most) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes(most);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(most));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

}  // namespace

template <typename Open>
bool VorbisFile::openIn(Open open) {
    for (int size = kFirstArenaBytes; size <= kLargestArenaBytes; size *= 4) {
        arena_ = std::make_unique<char[]>(size);
        const stb_vorbis_alloc alloc{arena_.get(), size};
        int error = 0;
        vorbis_ = open(&alloc, &error);
        if (vorbis_ || error != VORBIS_outofmem) break;
    }
    if (!vorbis_) arena_.reset();
    return vorbis_ != nullptr;
}

bool VorbisFile::describe() {
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis_);
    channels_ = info.channels;
    sampleRate_ = static_cast<int>(info.sample_rate);
    return (channels_ == 1 || channels_ == 2) && sampleRate_ > 0;
}

std::unique_ptr<VorbisFile> VorbisFile::fromBytes(std::vector<unsigned char> bytes) {
    if (!vorbisHeadersAreSound(bytes)) return nullptr;
    std::unique_ptr<VorbisFile> file(new VorbisFile);
    file->bytes_ = std::move(bytes);
    file->fileBytes_ = file->bytes_.size();
    const auto* data = file->bytes_.data();
    const int size = static_cast<int>(file->bytes_.size());
    const bool opened = file->openIn([&](const stb_vorbis_alloc* alloc, int* error) {
        return stb_vorbis_open_memory(data, size, error, alloc);
    });
    if (!opened || !file->describe()) return nullptr;
    return file;
}

std::unique_ptr<VorbisFile> VorbisFile::fromDisk(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error || !vorbisHeadersAreSound(readStart(path, kHeaderBytes))) return nullptr;
    std::unique_ptr<VorbisFile> file(new VorbisFile);
    file->fileBytes_ = static_cast<std::size_t>(size);
    const bool opened = file->openIn([&](const stb_vorbis_alloc* alloc, int* errorCode) {
        // The decoder closes the file when it fails to open and when it is closed.
        std::FILE* handle = std::fopen(path.c_str(), "rb");
        return handle ? stb_vorbis_open_file(handle, 1, errorCode, alloc) : nullptr;
    });
    if (!opened || !file->describe()) return nullptr;
    return file;
}

VorbisFile::~VorbisFile() {
    if (vorbis_) stb_vorbis_close(vorbis_);
}

std::int64_t VorbisFile::claimedFrames() const {
    return stb_vorbis_stream_length_in_samples(vorbis_);
}

// The decoder's own 16-bit samples are made with an integer sum that overflows for the wild
// values of a damaged file; here they are bounded before they become integers. Sound samples
// become 16-bit as the decoder makes them: scaled by 32768 and rounded to the nearest.
int VorbisFile::readSamples(std::int16_t* out, int frames) {
    const std::size_t count = std::size_t(std::max(0, frames)) * std::size_t(channels_);
    if (decoded_.size() < count) decoded_.resize(count);
    const int got = stb_vorbis_get_samples_float_interleaved(vorbis_, channels_, decoded_.data(),
                                                             static_cast<int>(count));
    const std::size_t samples = std::size_t(std::max(0, got)) * std::size_t(channels_);
    for (std::size_t i = 0; i < samples; ++i) {
        const float scaled = decoded_[i] * 32768.0f;
        out[i] =
            std::isnan(scaled)
                ? 0
                : static_cast<std::int16_t>(std::lrint(std::clamp(scaled, -32768.0f, 32767.0f)));
    }
    return std::max(0, got);
}

}  // namespace rt
