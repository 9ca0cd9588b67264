#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace rt {

// An OGG Vorbis file of one or two channels opened for decoding: either read into memory whole
// (sounds decoded at once) or read from disk as it decodes (streamed sounds, of which only the
// headers are read on opening).
class VorbisFile {
  public:
    // Nothing when the bytes are not a playable Vorbis stream.
    static std::unique_ptr<VorbisFile> fromBytes(std::vector<unsigned char> bytes);
    // Nothing when the file cannot be read or is not a playable Vorbis stream.
    static std::unique_ptr<VorbisFile> fromDisk(const std::string& path);

    ~VorbisFile();
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    stb_vorbis* decoder() const { return vorbis_; }
    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    // The length the last page's header claims, in frames; 0 when it claims none. A damaged or
    // crafted file may claim any length up to four billion frames.
    std::int64_t claimedFrames() const;
    // How many bytes the file really has.
    std::size_t fileBytes() const { return fileBytes_; }

    // Decodes up to `frames` frames on from where decoding stands into `out`, interleaved; the
    // number decoded, 0 at the end of the stream. A damaged file may decode to samples far
    // outside the loudest a sound can be, even to values that are no number: they come out as
    // the loudest sample of their sign, and silence.
    int readSamples(std::int16_t* out, int frames);

  private:
    VorbisFile() = default;
    // Opens the decoder with `open(arena)` in an arena that grows until the headers fit.
    template <typename Open>
    bool openIn(Open open);
    bool describe();

    std::vector<unsigned char> bytes_;  // empty when read from disk
    std::unique_ptr<char[]> arena_;
    stb_vorbis* vorbis_ = nullptr;
    int channels_ = 0;
    int sampleRate_ = 0;
    std::size_t fileBytes_ = 0;
    std::vector<float> decoded_;  // readSamples' samples before they become 16-bit
};

}  // namespace rt
