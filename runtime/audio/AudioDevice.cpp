/*
 * Owns the OpenAL output and shares a pool of sources among the playing channels. open() makes the
 * context, the sources and the stream worker; play() takes a source, or hands a streamed sound to
 * the music output, and lists the channel in playing_. update() services that list, and release()
 * takes channels out of it and gives their sources back. After close() the device can be opened
 * again.
 */
#include "runtime/audio/AudioDevice.h"

#include <AL/al.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/audio/SoundStream.h"
#include "runtime/audio/StreamQueue.h"
#include "runtime/audio/StreamWorker.h"

namespace rt {

namespace {

bool audioSwitchedOff() {
    const char* value = std::getenv(kAudioSwitchVariable);
    return value && (std::string_view(value) == "off" || std::string_view(value) == "0");
}

}  // namespace

AudioDevice::AudioDevice(StreamDecoding decoding, MusicOutputOpener openMusic)
    : decoding_(decoding), openMusic_(openMusic) {}

AudioDevice::~AudioDevice() {
    close();
}

bool AudioDevice::open() {
    if (isOpen()) return true;
    if (audioSwitchedOff()) return false;
    device_ = alcOpenDevice(nullptr);
    if (!device_) return false;
    context_ = alcCreateContext(device_, nullptr);
    if (!context_ || !alcMakeContextCurrent(context_)) {
        // isOpen() goes by context_, so it must be null again after a failure; the context has to
        // go before its device.
        if (context_) alcDestroyContext(context_);
        context_ = nullptr;
        alcCloseDevice(device_);
        device_ = nullptr;
        return false;
    }
    canTellDisconnect_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;
    // Sources sit at the listener's distance; only their direction (the pan) counts.
    alDistanceModel(AL_NONE);
    // Clears an earlier error, so that the loop stops only for a source that could not be made;
    // the device then works with those it got.
    alGetError();
    for (int i = 0; i < kChannelCount; ++i) {
        ALuint source = 0;
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) break;
        allSources_.push_back(source);
    }
    freeSources_ = allSources_;
    worker_ = decoding_ == StreamDecoding::OwnThread ? makeThreadStreamWorker()
                                                     : makeMainLoopStreamWorker();
    music_ = openMusic_();
    // Only the token's lifetime matters, not its value: each opening makes a new one, so a Sound
    // can tell that its buffer belongs to an earlier opening.
    life_ = std::make_shared<int>(0);
    return true;
}

void AudioDevice::close() {
    if (!isOpen()) return;
    // release() takes the channel out of playing_, which ends the loop. Channels go first: their
    // sources must still exist to be stopped, and their stream queues were built on *worker_.
    while (!playing_.empty())
        release(*playing_.back(), playing_.back()->position());
    alDeleteSources(static_cast<ALsizei>(allSources_.size()), allSources_.data());
    allSources_.clear();
    freeSources_.clear();
    worker_.reset();
    music_.reset();
    // From here on a Sound's destructor leaves its buffer alone, as the context it would need is
    // about to go.
    life_.reset();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    context_ = nullptr;
    alcCloseDevice(device_);
    device_ = nullptr;
}

int AudioDevice::decodingCount() const {
    return worker_ ? worker_->streamCount() : 0;
}

bool AudioDevice::isConnected() const {
    if (!isOpen()) return false;
    // Outputs that cannot tell are taken to be there.
    if (!canTellDisconnect_) return true;
    // ALC_CONNECTED of ALC_EXT_disconnect, whose header not every OpenAL has (the browser's
    // has none); only asked of a device that names the extension.
    constexpr ALCenum kConnected = 0x313;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, kConnected, 1, &connected);
    return connected != ALC_FALSE;
}

void AudioDevice::update() {
    if (!isOpen()) return;
    if (!isConnected()) {
        // The output went away: every channel ends, later plays give none.
        close();
        return;
    }
    worker_->pump();
    // Holds references of its own: release() erases from playing_, which must not happen while
    // looping over it and could destroy a channel before its completion runs.
    std::vector<std::shared_ptr<SoundChannel>> finished;
    for (const auto& channel : playing_) {
        if (!channel->service()) finished.push_back(channel);
    }
    for (const auto& channel : finished)
        release(*channel, channel->sound_->lengthMs());
    // Completions run last: they may start new sounds or stop others.
    for (const auto& channel : finished) {
        if (channel->onComplete_) channel->onComplete_();
    }
}

unsigned AudioDevice::createBuffer(int channels, int sampleRate, const std::int16_t* samples,
                                   std::int64_t frames) {
    if (!isOpen()) return 0;
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const auto bytes = static_cast<ALsizei>(frames * channels * sizeof(std::int16_t));
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples, bytes,
                 sampleRate);
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    return buffer;
}

std::shared_ptr<SoundChannel> AudioDevice::play(std::shared_ptr<Sound> sound, double startMs,
                                                int loops, const SoundTransform& transform) {
    if (!isOpen()) return nullptr;
    // `loops` counts the plays in all: 3 plays three times, 0 or less plays once.
    const int plays = std::max(1, loops);
    if (sound->isStreamed() && music_)
        return playMusic(std::move(sound), startMs, plays, transform);
    if (freeSources_.empty()) return nullptr;
    const ALuint source = freeSources_.back();
    freeSources_.pop_back();
    // 500 ms at 44100 Hz is frame 22050. A start past the end becomes the last frame, a negative
    // one the first.
    const auto startFrame = std::clamp<std::int64_t>(
        static_cast<std::int64_t>(startMs * sound->sampleRate_ / 1000.0), 0, sound->frames_ - 1);
    alGetError();
    std::unique_ptr<StreamQueue> stream;
    if (sound->isStreamed()) {
        stream = std::make_unique<StreamQueue>(
            std::make_shared<SoundStream>(sound->path_, sound->channels_, startFrame, plays),
            *worker_, sound->channels_, sound->sampleRate_, startFrame);
    }
    auto channel =
        std::make_shared<SoundChannel>(SoundChannel::Key{}, *this, std::move(sound), source,
                                       startFrame, plays, transform, std::move(stream));
    playing_.push_back(channel);
    // Covers the OpenAL calls since the alGetError() above. The channel is already listed, so
    // release() can undo it and give the source back.
    if (alGetError() != AL_NO_ERROR) {
        release(*channel, 0);
        return nullptr;
    }
    return channel;
}

// The channel takes no source from the pool, so it can play even when freeSources_ is empty.
std::shared_ptr<SoundChannel> AudioDevice::playMusic(std::shared_ptr<Sound> sound, double startMs,
                                                     int plays, const SoundTransform& transform) {
    auto playing = music_->play(sound->path_, std::clamp(startMs, 0.0, sound->lengthMs()), plays);
    if (!playing) return nullptr;
    auto channel = std::make_shared<SoundChannel>(SoundChannel::Key{}, *this, std::move(sound),
                                                  std::move(playing), transform);
    playing_.push_back(channel);
    return channel;
}

void AudioDevice::release(SoundChannel& channel, double endPositionMs) {
    const ALuint source = channel.detach(endPositionMs);
    if (source != 0) {
        // OpenAL refuses to change the buffer of a playing source, and to delete a buffer that a
        // source still holds, hence the stop and then the detaching.
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        freeSources_.push_back(source);
    }
    // This comes last because playing_ may hold the last reference: `channel` may be gone
    // afterwards.
    std::erase_if(playing_, [&channel](const auto& entry) { return entry.get() == &channel; });
}

}  // namespace rt
