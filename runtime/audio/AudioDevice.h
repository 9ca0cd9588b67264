#pragma once

#include <AL/alc.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/MusicOutput.h"
#include "runtime/audio/SoundTransform.h"

namespace rt {

class Sound;
class SoundChannel;
class StreamWorker;

// The environment variable that switches audio off when it is "off" or "0": the device then
// stays absent, as on a machine without sound.
inline constexpr const char* kAudioSwitchVariable = "KIVARO_AUDIO";

// The sound output, on OpenAL. Until open() succeeds the device is absent: sounds load but
// every play gives no channel, and nothing fails. The host opens it at start-up, before the
// sounds are loaded, and calls update() every frame. An output that goes away while the game
// runs (OpenAL reports it disconnected) closes: the game goes on in silence. Streamed sounds
// (music) play through the platform's music output where the platform has one, else OpenAL
// plays them as they are decoded.
class AudioDevice {
  public:
    // How many sounds may play at once.
    static constexpr int kChannelCount = 32;

    // Who decodes the streamed sounds: a thread of their own, or the main loop in update().
    enum class StreamDecoding { OwnThread, MainLoop };

    // Opens the platform's music output beside OpenAL's; null where there is none.
    using MusicOutputOpener = std::unique_ptr<platform::MusicOutput> (*)();

    explicit AudioDevice(StreamDecoding decoding = defaultStreamDecoding(),
                         MusicOutputOpener openMusic = platform::openMusicOutput);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opens the default output. False, leaving the device absent, when there is none or audio
    // is switched off.
    bool open();
    // Stops every channel (without their completions) and lets the output go.
    void close();
    bool isOpen() const { return context_ != nullptr; }

    // Once a frame: keeps looping and streamed channels fed, takes back the channels that have
    // finished and runs their completions; closes the output once it has gone.
    void update();
    // The channels playing now.
    int playingCount() const { return static_cast<int>(playing_.size()); }
    // The streams still being decoded.
    int decodingCount() const;
    // Whether the output is still there; false once OpenAL reports it disconnected.
    bool isConnected() const;

    // A thread where the platform has threads; the build picks the file that says which
    // (StreamDecodingOnThread.cpp or StreamDecodingOnFrames.cpp).
    static StreamDecoding defaultStreamDecoding();

  private:
    friend class Sound;
    friend class SoundChannel;

    // Uploads decoded samples; the buffer name, or 0.
    unsigned createBuffer(int channels, int sampleRate, const std::int16_t* samples,
                          std::int64_t frames);
    // A token that lives exactly as long as the output is open.
    std::weak_ptr<const void> life() const { return life_; }
    std::shared_ptr<SoundChannel> play(std::shared_ptr<Sound> sound, double startMs, int loops,
                                       const SoundTransform& transform);
    // A streamed sound through the platform's music output.
    std::shared_ptr<SoundChannel> playMusic(std::shared_ptr<Sound> sound, double startMs, int plays,
                                            const SoundTransform& transform);
    // Ends a channel, which keeps `endPositionMs` as its position, and takes back its source.
    void release(SoundChannel& channel, double endPositionMs);

    const StreamDecoding decoding_;
    const MusicOutputOpener openMusic_;
    std::unique_ptr<StreamWorker> worker_;          // while open
    std::unique_ptr<platform::MusicOutput> music_;  // while open, where the platform has one
    ALCdevice* device_ = nullptr;
    bool canTellDisconnect_ = false;
    ALCcontext* context_ = nullptr;
    std::shared_ptr<const void> life_;
    std::vector<unsigned> freeSources_;
    std::vector<unsigned> allSources_;
    std::vector<std::shared_ptr<SoundChannel>> playing_;
};

}  // namespace rt
