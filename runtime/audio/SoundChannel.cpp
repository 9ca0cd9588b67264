#include "runtime/audio/SoundChannel.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/StreamQueue.h"

namespace rt {

namespace {

// Loops are queued this far ahead, so that a slow frame never lets a looping sound run dry.
constexpr double kQueueAheadMs = 1000;
constexpr int kMostQueuedLoops = 64;

ALint sourceInt(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

SoundChannel::SoundChannel(Key, AudioDevice& device, std::shared_ptr<Sound> sound, unsigned source,
                           std::int64_t startFrame, int plays, const SoundTransform& transform,
                           std::unique_ptr<StreamQueue> stream)
    : device_(&device),
      sound_(std::move(sound)),
      stream_(std::move(stream)),
      source_(source),
      playsToQueue_(plays) {
    // Pan places the sound on a half circle in front of the listener.
    alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
    setSoundTransform(transform);
    if (stream_) return;  // it starts in the frame its first piece is ready
    queueLoops();
    alSourcei(source_, AL_SAMPLE_OFFSET, static_cast<ALint>(startFrame));
    alSourcePlay(source_);
}

SoundChannel::SoundChannel(Key, AudioDevice& device, std::shared_ptr<Sound> sound,
                           std::unique_ptr<platform::MusicPlaying> music,
                           const SoundTransform& transform)
    : device_(&device),
      sound_(std::move(sound)),
      music_(std::move(music)),
      source_(0),
      playsToQueue_(0) {
    setSoundTransform(transform);
}

SoundChannel::~SoundChannel() = default;

void SoundChannel::stop() {
    if (isPlaying()) device_->release(*this, position());
}

void SoundChannel::setSoundTransform(const SoundTransform& transform) {
    transform_ = {std::max(0.0, transform.volume), std::clamp(transform.pan, -1.0, 1.0)};
    if (music_) music_->setVolume(transform_.volume, transform_.pan);
    if (source_ == 0) return;
    // OpenAL holds each source's gain at or below its maximum gain, 1 unless raised: raising
    // it lets a volume above 1 really amplify.
    const auto gain = static_cast<ALfloat>(transform_.volume);
    alSourcef(source_, AL_MAX_GAIN, std::max(1.0f, gain));
    alSourcef(source_, AL_GAIN, gain);
    const auto x = static_cast<ALfloat>(transform_.pan);
    alSource3f(source_, AL_POSITION, x, 0.0f, -std::sqrt(1.0f - x * x));
}

double SoundChannel::position() const {
    if (!isPlaying()) return endPositionMs_;
    if (music_) return music_->positionMs();
    if (stream_)
        return static_cast<double>(stream_->positionFrames(source_)) * 1000.0 / sound_->sampleRate_;
    // The offset counts from the first buffer still queued: fold it into one loop.
    const auto offset = static_cast<std::int64_t>(sourceInt(source_, AL_SAMPLE_OFFSET));
    return static_cast<double>(offset % sound_->frames_) * 1000.0 / sound_->sampleRate_;
}

void SoundChannel::queueLoops() {
    const int ahead = std::clamp(static_cast<int>(std::ceil(kQueueAheadMs / sound_->lengthMs())), 1,
                                 kMostQueuedLoops);
    ALuint buffer = sound_->buffer_;
    for (int queued = sourceInt(source_, AL_BUFFERS_QUEUED); queued < ahead && playsToQueue_ > 0;
         ++queued, --playsToQueue_) {
        alSourceQueueBuffers(source_, 1, &buffer);
    }
}

bool SoundChannel::service() {
    if (music_) return !music_->hasEnded();
    if (stream_) return serviceStream();
    for (ALint played = sourceInt(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
    }
    queueLoops();
    if (sourceInt(source_, AL_SOURCE_STATE) != AL_STOPPED) return true;
    if (sourceInt(source_, AL_BUFFERS_QUEUED) == 0) return false;
    // The queue ran dry between two frames while loops were left: go on with them.
    alSourcePlay(source_);
    return true;
}

bool SoundChannel::serviceStream() {
    stream_->feed(source_);
    if (sourceInt(source_, AL_SOURCE_STATE) == AL_PLAYING) return true;
    // The first pieces have come, or the queue ran dry between two frames and more came since.
    if (sourceInt(source_, AL_BUFFERS_QUEUED) > 0) {
        alSourcePlay(source_);
        return true;
    }
    return !stream_->isDrained();
}

unsigned SoundChannel::detach(double endPositionMs) {
    endPositionMs_ = endPositionMs;
    if (stream_) {
        stream_->end(source_);
        stream_.reset();
    }
    music_.reset();
    const unsigned source = source_;
    source_ = 0;
    device_ = nullptr;
    return source;
}

}  // namespace rt
