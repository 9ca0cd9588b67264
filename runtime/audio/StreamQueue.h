#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace rt {

class SoundStream;
class StreamWorker;

// The output's side of a streamed channel: a few OpenAL buffers that take turns carrying the
// decoded pieces of a stream to the channel's source, about a second of sound ahead, so that
// a slow frame never lets the music run dry. Used on the main thread only.
class StreamQueue {
  public:
    static constexpr int kBufferCount = 10;

    StreamQueue(std::shared_ptr<SoundStream> stream, StreamWorker& worker, int channels,
                int sampleRate, std::int64_t startFrame);
    ~StreamQueue();
    StreamQueue(const StreamQueue&) = delete;
    StreamQueue& operator=(const StreamQueue&) = delete;

    // Takes back the buffers `source` has played and queues the pieces that are decoded.
    void feed(unsigned source);
    // Decoded to its end and everything queued.
    bool isDrained() const;
    // Where `source` plays within the sound, in frames.
    std::int64_t positionFrames(unsigned source) const;
    // Stops the decoding and takes every buffer off `source`.
    void end(unsigned source);

  private:
    std::shared_ptr<SoundStream> stream_;
    StreamWorker* worker_;
    int format_;
    int sampleRate_;
    std::int64_t startFrame_;  // where the playing begins, until the first piece is queued
    std::vector<unsigned> buffers_;
    std::vector<unsigned> freeBuffers_;
    std::deque<std::int64_t> queuedStarts_;  // where each queued buffer begins in the sound
};

}  // namespace rt
