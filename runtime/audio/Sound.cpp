/*
 * Makes sounds from Ogg files in one of three forms: decoded into an OpenAL buffer, streamed from
 * the path when played, or, with no open output, a length only. A sound made for an open output
 * keeps a weak reference to that opening's token, which play() and the destructor consult before
 * they use the output.
 */
#include "runtime/audio/Sound.h"

#include <AL/al.h>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/OggDecoder.h"
#include "runtime/audio/VorbisFile.h"
#include "runtime/core/Env.h"

namespace rt {

std::shared_ptr<Sound> Sound::fromOggFile(const std::string& path) {
    AudioDevice* device = env().audio;
    if (!device || !device->isOpen()) {
        // Nothing will play it: its length is all the game can ask for.
        const std::optional<double> lengthMs = oggLengthMs(path);
        if (!lengthMs) return nullptr;
        // Without a device token deviceLife_.lock() gives null, so play() returns no channel.
        return std::shared_ptr<Sound>(new Sound(*lengthMs, 0, 0, 0, {}));
    }
    const std::optional<Pcm> pcm = decodeOggFile(path);
    if (!pcm) return nullptr;
    const unsigned buffer =
        device->createBuffer(pcm->channels, pcm->sampleRate, pcm->samples.data(), pcm->frames());
    const double lengthMs = pcm->frames() * 1000.0 / pcm->sampleRate;
    return std::shared_ptr<Sound>(
        new Sound(lengthMs, pcm->sampleRate, pcm->frames(), buffer, device->life()));
}

std::shared_ptr<Sound> Sound::streamFromOggFile(const std::string& path) {
    AudioDevice* device = env().audio;
    if (!device || !device->isOpen()) return fromOggFile(path);
    const std::unique_ptr<VorbisFile> file = VorbisFile::fromDisk(path);
    if (!file || file->claimedFrames() == 0) return nullptr;
    // The length rests on the frame count the file claims, as nothing is decoded here: 441000
    // frames at 44100 Hz make 10000 ms.
    const double lengthMs =
        static_cast<double>(file->claimedFrames()) * 1000.0 / file->sampleRate();
    auto sound = std::shared_ptr<Sound>(
        new Sound(lengthMs, file->sampleRate(), file->claimedFrames(), 0, device->life()));
    sound->path_ = path;
    sound->channels_ = file->channels();
    return sound;
}

Sound::Sound(double lengthMs, int sampleRate, std::int64_t frames, unsigned buffer,
             std::weak_ptr<const void> deviceLife)
    : lengthMs_(lengthMs),
      sampleRate_(sampleRate),
      frames_(frames),
      buffer_(buffer),
      deviceLife_(std::move(deviceLife)) {}

// After a reopening the same name could belong to another sound's buffer, so the token decides,
// not the name alone.
Sound::~Sound() {
    // A buffer of an output that has closed went with it.
    if (buffer_ != 0 && !deviceLife_.expired()) alDeleteBuffers(1, &buffer_);
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int loops,
                                          const SoundTransform& transform) {
    AudioDevice* device = env().audio;
    // The samples live in the output the sound was loaded for; it must still be open.
    const std::shared_ptr<const void> loadedFor = deviceLife_.lock();
    // Two expired tokens would both lock to null and compare equal, hence the separate test of
    // loadedFor; a token from an earlier opening differs from the current one.
    if (!device || !loadedFor || loadedFor != device->life().lock()) return nullptr;
    return device->play(shared_from_this(), startMs, loops, transform);
}

}  // namespace rt
