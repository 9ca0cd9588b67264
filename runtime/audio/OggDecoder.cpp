#include "runtime/audio/OggDecoder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "runtime/audio/VorbisFile.h"

namespace rt {

namespace {

// A Vorbis file rarely holds more than a few frames per byte (the game's sounds hold one to
// three). Room for this many is made up front; a file that really holds more simply grows its
// samples as it decodes, while a header that lies about its length reserves no more.
constexpr std::int64_t kFramesReservedPerByte = 16;

}  // namespace

std::optional<Pcm> decodeOggFile(const std::string& path) {
    std::ifstream stream(path, std::ios::binary);
    return decodeOgg({std::istreambuf_iterator<char>(stream), {}});
}

std::optional<Pcm> decodeOgg(std::vector<unsigned char> bytes) {
    const std::unique_ptr<VorbisFile> file = VorbisFile::fromBytes(std::move(bytes));
    if (!file) return std::nullopt;
    Pcm pcm{file->channels(), file->sampleRate(), {}};
    const std::int64_t reserved =
        std::min(file->claimedFrames(),
                 static_cast<std::int64_t>(file->fileBytes()) * kFramesReservedPerByte);
    pcm.samples.reserve(static_cast<std::size_t>(reserved) * pcm.channels);
    constexpr int kChunkFrames = 4096;
    std::vector<std::int16_t> chunk(std::size_t(kChunkFrames) * pcm.channels);
    for (;;) {
        const int frames = file->readSamples(chunk.data(), kChunkFrames);
        if (frames <= 0) break;
        pcm.samples.insert(pcm.samples.end(), chunk.begin(),
                           chunk.begin() + std::ptrdiff_t(frames) * pcm.channels);
    }
    if (pcm.samples.empty()) return std::nullopt;
    return pcm;
}

std::optional<double> oggLengthMs(const std::string& path) {
    const std::unique_ptr<VorbisFile> file = VorbisFile::fromDisk(path);
    if (!file || file->claimedFrames() == 0) return std::nullopt;
    return static_cast<double>(file->claimedFrames()) * 1000.0 / file->sampleRate();
}

}  // namespace rt
