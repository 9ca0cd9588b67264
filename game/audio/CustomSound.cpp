/*
 * Holds one loaded sound and at most one channel that plays it. playSound and replayLoop make sure
 * the personal transform exists and then go through start, which asks for a channel and logs the
 * result. The two volume setters write the same transform and push it to the channel. With no
 * sound loaded a play still runs and is logged, only without a channel.
 */
#include "game/audio/CustomSound.h"

#include "runtime/assets/AssetLibrary.h"
#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/automation/EventLog.h"
#include "runtime/core/Env.h"

namespace kv {

CustomSound::CustomSound(const std::string& className, int id, std::string group, Decoding decoding)
    : className_(className), id_(id), group_(std::move(group)) {
    // Without a sound output nothing could ever sound: the file is not decoded at all.
    auto* audio = rt::env().audio;
    if (!audio || !audio->isOpen()) return;
    if (auto* assets = rt::env().assets) {
        std::string path = assets->soundPath(className);
        if (path.empty()) return;
        sound_ = decoding == Decoding::Streamed ? rt::Sound::streamFromOggFile(path)
                                                : rt::Sound::fromOggFile(path);
    }
}

CustomSound::~CustomSound() {
    if (channel_) channel_->stop();
}

void CustomSound::logVolume(const char* what) const {
    rt::automation::EventLog::instance().record(what, {{"asset", className_},
                                                       {"id", id_},
                                                       {"group", group_},
                                                       {"volume", personalVolume()},
                                                       {"channel", channel_ != nullptr}});
}

// Both callers create transform_ first, because it is dereferenced here. It is read back from the
// channel so that the log carries the volume the channel reports.
void CustomSound::start(int loops) {
    channel_ = sound_ ? sound_->play(0, loops, *transform_) : nullptr;
    if (channel_) *transform_ = channel_->soundTransform();
    logVolume("sound");
}

void CustomSound::playSound(const rt::SoundTransform& transform) {
    if (!transform_)
        transform_ = std::make_unique<rt::SoundTransform>(rt::SoundTransform{customVolumeMax_, 0});
    // Only the volume of the argument is used: a level of 0.5 with an own maximum of 1.2 gives
    // 0.6.
    transform_->volume = transform.volume * customVolumeMax_;
    // A one-shot cuts off its own earlier play, so one effect does not overlap itself.
    if (!isLooping && channel_) channel_->stop();
    // A looping sound that is already under way is not started again.
    if (isLooping && channel_ && channel_->position() != 0) return;
    start(isLooping ? kLoopRepeats : 1);
}

void CustomSound::stopSound() {
    if (!channel_) return;
    channel_->stop();
    // Letting go of the channel makes hasChannel false, while the transform stays for
    // personalVolume and replayLoop.
    channel_.reset();
    logVolume("soundStop");
}

void CustomSound::setVolume(double percent) {
    if (!channel_ || !transform_) return;
    transform_->volume = percent * customVolumeMax_ / 100.0;
    channel_->setSoundTransform(*transform_);
    logVolume("soundVolume");
}

// Unlike setVolume this leaves out the own maximum: 50 gives 0.5 whatever that maximum is.
void CustomSound::setVolumeOnPersonalTransform(double percent) {
    if (!channel_ || !transform_) return;
    transform_->volume = percent / 100.0;
    channel_->setSoundTransform(*transform_);
    logVolume("soundVolume");
}

void CustomSound::replayLoop() {
    if (!transform_)
        transform_ = std::make_unique<rt::SoundTransform>(rt::SoundTransform{customVolumeMax_, 0});
    if (channel_) channel_->stop();
    start(kLoopRepeats);
}

}  // namespace kv
