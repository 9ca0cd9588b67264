/*
 * Moves decoded pieces from a SoundStream into OpenAL buffers queued on a source. Each feed()
 * first takes back played buffers, then refills free ones, and wakes the worker when it has
 * emptied slots. queuedStarts_ runs parallel to the source's queue, which lets positionFrames()
 * turn the source's offset into a place in the sound.
 */
#include "runtime/audio/StreamQueue.h"

#include <AL/al.h>

#include "runtime/audio/SoundStream.h"
#include "runtime/audio/StreamWorker.h"

namespace rt {

StreamQueue::StreamQueue(std::shared_ptr<SoundStream> stream, StreamWorker& worker, int channels,
                         int sampleRate, std::int64_t startFrame)
    : stream_(std::move(stream)),
      worker_(&worker),
      format_(channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16),
      sampleRate_(sampleRate),
      startFrame_(startFrame),
      buffers_(kBufferCount) {
    // A failure here is left for the caller to see in alGetError.
    alGenBuffers(kBufferCount, buffers_.data());
    freeBuffers_ = buffers_;
    worker_->add(stream_);
}

StreamQueue::~StreamQueue() {
    stream_->stop();
    worker_->wake();
    // OpenAL refuses to delete buffers still attached to a source, so end() has to come first.
    alDeleteBuffers(kBufferCount, buffers_.data());
}

void StreamQueue::feed(unsigned source) {
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        freeBuffers_.push_back(buffer);
        // Buffers come off oldest first, so the front entry belongs to the one just removed.
        if (!queuedStarts_.empty()) queuedStarts_.pop_front();
    }
    bool handedOver = false;
    while (!freeBuffers_.empty()) {
        const StreamChunk* chunk = stream_->nextDecoded();
        if (!chunk) break;
        ALuint buffer = freeBuffers_.back();
        const auto bytes = static_cast<ALsizei>(chunk->frames * sizeof(std::int16_t) *
                                                (format_ == AL_FORMAT_STEREO16 ? 2 : 1));
        alBufferData(buffer, format_, chunk->samples.data(), bytes, sampleRate_);
        alSourceQueueBuffers(source, 1, &buffer);
        freeBuffers_.pop_back();
        queuedStarts_.push_back(chunk->startFrame);
        // Only after alBufferData has copied the samples: from here on the worker may overwrite
        // the slot.
        stream_->recycle();
        handedOver = true;
    }
    if (handedOver) worker_->wake();
}

bool StreamQueue::isDrained() const {
    return stream_->isDrained();
}

std::int64_t StreamQueue::positionFrames(unsigned source) const {
    if (queuedStarts_.empty()) return startFrame_;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    const std::int64_t frame = queuedStarts_.front() + offset;
    const std::int64_t length = stream_->lengthFrames();
    // A piece may run past a loop's end: with length 100000, start 98304 and offset 3000, frame
    // 101304 becomes 1304.
    return length > 0 ? frame % length : frame;
}

void StreamQueue::end(unsigned source) {
    alSourceStop(source);
    // Clearing the buffer empties the whole queue, which OpenAL allows only on a stopped source.
    alSourcei(source, AL_BUFFER, 0);
    queuedStarts_.clear();
    freeBuffers_ = buffers_;
    stream_->stop();
    worker_->wake();
}

}  // namespace rt
