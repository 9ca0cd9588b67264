#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace rt {

class VorbisFile;

// Decodes a sound from disk piece by piece, its plays back to back: where one play ends the
// next begins with the sound's first sample, so a loop joins without a gap.
class OggStream {
  public:
    // Nothing when the file cannot be read or is not a playable Vorbis stream. `startFrame`
    // is where the first play begins; the repeats begin at the start.
    static std::unique_ptr<OggStream> open(const std::string& path, std::int64_t startFrame,
                                           int plays);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    int channels() const;
    // Decodes up to `frames` frames into `out` (interleaved); fewer only at the end of the
    // last play, 0 after it.
    int read(std::int16_t* out, int frames);
    // Where the next frame read lies within the sound.
    std::int64_t position() const { return position_; }
    // The sound's length in frames, known once a play has reached its end; 0 before.
    std::int64_t lengthFrames() const { return lengthFrames_; }
    bool atEnd() const { return playsLeft_ == 0; }

  private:
    explicit OggStream(std::unique_ptr<VorbisFile> file, int plays);
    // A play has ended: the next one begins, or the stream is at its end.
    void endPlay();

    std::unique_ptr<VorbisFile> file_;
    int playsLeft_;
    std::int64_t position_ = 0;
    std::int64_t lengthFrames_ = 0;
};

}  // namespace rt
