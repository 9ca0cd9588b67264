#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/audio/SoundTransform.h"

namespace rt {

class AudioDevice;
class SoundChannel;

// A sound of the library. A short one is decoded once when it is loaded and kept in the audio
// device's memory; a long one (music) is streamed: each play decodes it from its file, a
// piece at a time, on the device's stream worker. Load sounds after the device is open: with
// no open device a sound knows its length but never plays.
class Sound : public std::enable_shared_from_this<Sound> {
  public:
    // Loads an OGG Vorbis file, decoded whole, for the audio device of env(). Null when the
    // file cannot be read or is not a sound.
    static std::shared_ptr<Sound> fromOggFile(const std::string& path);
    // Loads an OGG Vorbis file to be streamed: only its headers are read now. Null when the
    // file cannot be read or is not a sound.
    static std::shared_ptr<Sound> streamFromOggFile(const std::string& path);

    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    double lengthMs() const { return lengthMs_; }
    bool isStreamed() const { return !path_.empty(); }

    // Plays the sound from `startMs`, `loops` times in all (0 and 1 both play it once, as in
    // Flash), at `transform`. The repeats start from the beginning of the sound. A channel,
    // or null when there is no output device or every channel is busy.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int loops = 0,
                                       const SoundTransform& transform = {});

  private:
    friend class AudioDevice;
    friend class SoundChannel;
    Sound(double lengthMs, int sampleRate, std::int64_t frames, unsigned buffer,
          std::weak_ptr<const void> deviceLife);

    double lengthMs_;
    int sampleRate_;
    std::int64_t frames_;
    unsigned buffer_;  // the decoded samples in the device; 0 without a device or when streamed
    std::weak_ptr<const void> deviceLife_;
    std::string path_;  // the file a streamed sound is decoded from; empty when decoded whole
    int channels_ = 0;
};

}  // namespace rt
