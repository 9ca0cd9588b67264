#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/audio/MusicOutput.h"
#include "runtime/audio/SoundTransform.h"

namespace rt {

class AudioDevice;
class Sound;
class StreamQueue;

// One playing of a sound, as Flash's SoundChannel. It plays on even when the game lets go of
// it; stop() ends it early. When it ends by itself its completion runs, from the host's
// frame (AudioDevice::update), never from another thread.
class SoundChannel {
    struct Key {};  // only the audio device makes channels

  public:
    // Plays a sound decoded whole, or, given `stream`, a streamed one, which starts once its
    // first piece is decoded.
    SoundChannel(Key, AudioDevice& device, std::shared_ptr<Sound> sound, unsigned source,
                 std::int64_t startFrame, int plays, const SoundTransform& transform,
                 std::unique_ptr<StreamQueue> stream = nullptr);
    // Plays a streamed sound through the platform's music output.
    SoundChannel(Key, AudioDevice& device, std::shared_ptr<Sound> sound,
                 std::unique_ptr<platform::MusicPlaying> music, const SoundTransform& transform);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // Ends the playing at once; no completion runs. Nothing happens once it has ended.
    void stop();
    bool isPlaying() const { return device_ != nullptr; }

    SoundTransform soundTransform() const { return transform_; }
    // Changes the volume and pan at once. A negative volume counts as 0, the pan is kept
    // within -1..1.
    void setSoundTransform(const SoundTransform& transform);

    // Where the playing is within the sound, in milliseconds; where it stopped once it has
    // ended.
    double position() const;

    // Runs `onComplete` when the sound has played to its end (all its loops).
    void setOnComplete(std::function<void()> onComplete) { onComplete_ = std::move(onComplete); }

  private:
    friend class AudioDevice;

    // Keeps the loops coming; false once the last one has played out.
    bool service();
    bool serviceStream();
    // Lets go of the device's source (which the device takes back; 0 for music played by the
    // platform) and remembers where the playing stood.
    unsigned detach(double endPositionMs);
    void queueLoops();

    AudioDevice* device_;
    std::shared_ptr<Sound> sound_;
    std::unique_ptr<StreamQueue> stream_;
    std::unique_ptr<platform::MusicPlaying> music_;
    unsigned source_;
    int playsToQueue_;
    double endPositionMs_ = 0;
    SoundTransform transform_;
    std::function<void()> onComplete_;
};

}  // namespace rt
