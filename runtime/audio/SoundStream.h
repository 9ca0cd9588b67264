#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace rt {

class OggStream;

// A piece of a streamed sound, decoded and waiting to be handed to the output.
struct StreamChunk {
    std::vector<std::int16_t> samples;  // interleaved
    int frames = 0;
    std::int64_t startFrame = 0;  // where within the sound its first frame lies
};

// The meeting point of a streamed channel and the worker that decodes for it. The worker
// decodes the next piece into a free slot (decodeChunk), the channel takes the decoded pieces
// in order and gives their slots back. A few pieces at a time: a stream holds its decoder and
// these, never the whole sound. Safe to use from the two sides at once.
class SoundStream {
  public:
    static constexpr int kChunkFrames = 4096;
    static constexpr int kChunkCount = 3;

    SoundStream(std::string path, int channels, std::int64_t startFrame, int plays);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // The worker's side. Decodes one piece if a slot is free; false when there was nothing
    // to do. The file is opened on the first call.
    bool decodeChunk();
    // Stopped, or decoded to its end: the worker lets go of it.
    bool isDoneDecoding() const;

    // The channel's side. The oldest decoded piece, or null when none is ready.
    const StreamChunk* nextDecoded() const;
    // The piece nextDecoded() gave has been handed over: its slot is free again.
    void recycle();
    // Decoded to its end and every piece taken: nothing more will come.
    bool isDrained() const;
    // The sound's length in frames, known once a play has been decoded to its end; 0 before.
    std::int64_t lengthFrames() const { return lengthFrames_.load(); }
    // No more decoding; the worker lets go of it.
    void stop();

  private:
    const std::string path_;
    const std::int64_t startFrame_;
    const int plays_;
    std::unique_ptr<OggStream> decoder_;  // the worker's alone

    mutable std::mutex mutex_;
    std::array<StreamChunk, kChunkCount> chunks_;
    int firstDecoded_ = 0;  // the decoded pieces are the slots from here on, in a ring
    int decodedCount_ = 0;
    bool ended_ = false;
    bool stopped_ = false;
    std::atomic<std::int64_t> lengthFrames_{0};
};

}  // namespace rt
