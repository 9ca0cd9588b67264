/*
 * Keeps a ring of three decoded pieces between one decoding side and one taking side.
 * decodeChunk() fills the slot after the last decoded one, nextDecoded() shows the oldest and
 * recycle() frees it. The mutex guards the indexes and flags but not the samples, which are
 * decoded unlocked in a slot outside the count, so only one thread at a time may call
 * decodeChunk().
 */
#include "runtime/audio/SoundStream.h"

#include "runtime/audio/OggStream.h"

namespace rt {

SoundStream::SoundStream(std::string path, int channels, std::int64_t startFrame, int plays)
    : path_(std::move(path)), startFrame_(startFrame), plays_(plays) {
    for (StreamChunk& chunk : chunks_)
        chunk.samples.resize(std::size_t(kChunkFrames) * channels);
}

SoundStream::~SoundStream() = default;

bool SoundStream::decodeChunk() {
    int slot = 0;
    {
        const std::lock_guard lock(mutex_);
        if (stopped_ || ended_ || decodedCount_ == kChunkCount) return false;
        // This slot is no one else's until the count includes it.
        slot = (firstDecoded_ + decodedCount_) % kChunkCount;
    }
    if (!decoder_) decoder_ = OggStream::open(path_, startFrame_, plays_);
    StreamChunk& chunk = chunks_[slot];
    // A file that went away or changed since it was loaded ends the stream.
    const bool fits =
        decoder_ && chunk.samples.size() == std::size_t(kChunkFrames) * decoder_->channels();
    // Taken before read() moves the decoder on.
    chunk.startFrame = fits ? decoder_->position() : 0;
    chunk.frames = fits ? decoder_->read(chunk.samples.data(), kChunkFrames) : 0;
    const std::lock_guard lock(mutex_);
    // The count and the end flag change under one lock, so isDrained() cannot see the end before
    // the last piece is counted.
    if (chunk.frames > 0) ++decodedCount_;
    if (!fits || decoder_->atEnd()) ended_ = true;
    if (fits) lengthFrames_ = decoder_->lengthFrames();
    return true;
}

bool SoundStream::isDoneDecoding() const {
    const std::lock_guard lock(mutex_);
    return stopped_ || ended_;
}

const StreamChunk* SoundStream::nextDecoded() const {
    const std::lock_guard lock(mutex_);
    // The pointer outlives the lock because the worker does not write to this slot until recycle()
    // uncounts it.
    return decodedCount_ > 0 ? &chunks_[firstDecoded_] : nullptr;
}

void SoundStream::recycle() {
    const std::lock_guard lock(mutex_);
    if (decodedCount_ == 0) return;
    firstDecoded_ = (firstDecoded_ + 1) % kChunkCount;
    --decodedCount_;
}

bool SoundStream::isDrained() const {
    const std::lock_guard lock(mutex_);
    return ended_ && decodedCount_ == 0;
}

void SoundStream::stop() {
    const std::lock_guard lock(mutex_);
    stopped_ = true;
}

}  // namespace rt
