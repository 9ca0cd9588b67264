#pragma once

#include <memory>
#include <string>

#include "runtime/audio/SoundTransform.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

namespace kv {

// One sound of the library with its own maximum volume (which may be above 1: the platform then
// amplifies) and, once it has played, its personal transform. Every play is written to the
// automation log with the volume it really plays at.
class CustomSound {
  public:
    // How the sound is held: decoded whole when it loads (short effects), or streamed from
    // its file while it plays (long music).
    enum class Decoding { Whole, Streamed };

    // `id` and `group` ("music" or "effect") only label the log entries.
    CustomSound(const std::string& className, int id, std::string group,
                Decoding decoding = Decoding::Whole);
    ~CustomSound();

    void setCustomVolume(double max = 1) { customVolumeMax_ = max; }
    void setLoop(bool flag) { isLooping = flag; }
    // Plays at `transform`'s volume times the own maximum.
    void playSound(const rt::SoundTransform& transform);
    void stopSound();
    // The personal volume becomes percent x own maximum / 100, at once.
    void setVolume(double percent);
    void setVolumeOnPersonalTransform(double percent);
    void replayLoop();

    bool hasChannel() const { return channel_ != nullptr; }
    // The personal volume now (own maximum included), 0 before the first play.
    double personalVolume() const { return transform_ ? transform_->volume : 0.0; }
    double customVolumeMax() const { return customVolumeMax_; }
    const std::string& className() const { return className_; }

    bool isLooping = false;

  private:
    static constexpr int kLoopRepeats = 9999;
    void start(int loops);
    void logVolume(const char* what) const;

    std::string className_;
    int id_;
    std::string group_;
    std::shared_ptr<rt::Sound> sound_;
    std::shared_ptr<rt::SoundChannel> channel_;
    std::unique_ptr<rt::SoundTransform> transform_;
    double customVolumeMax_ = 1;
};

}  // namespace kv
