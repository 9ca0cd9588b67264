/*
 * Builds the musics and effects from the sound tables and routes each request by id to the right
 * one. Two group transforms hold the levels and are handed to a sound when it starts. The current
 * indexes remember a request even when its group is off, so a music asked for in silence can start
 * once music is switched on.
 */
#include "game/audio/KVSoundController.h"

#include <algorithm>

#include "game/audio/SoundTable.h"

namespace kv {

KVSoundController::KVSoundController() {
    for (int id = 0; id < kMusicCount; ++id)
        createMusicObject(id);
    for (int id = 0; id < kSoundCount; ++id)
        createSoundObject(id);
}

void KVSoundController::createMusicObject(int id) {
    const SoundAsset& asset = kMusicAssets[id];
    musics_[id] = std::make_unique<CustomSound>(asset.className, id, "music",
                                                CustomSound::Decoding::Streamed);
    musics_[id]->setCustomVolume(asset.ownMaximum);
    musics_[id]->setLoop(true);
}

void KVSoundController::createSoundObject(int id) {
    const SoundAsset& asset = kSoundAssets[id];
    if (!asset.className) return;  // the id without a sound keeps an empty slot
    sounds_[id] = std::make_unique<CustomSound>(asset.className, id, "effect");
    sounds_[id]->setCustomVolume(asset.ownMaximum);
}

// An id outside the table gives null, and so does -1, the index before the first request. The
// methods on the current music rely on this to do nothing then.
CustomSound* KVSoundController::music(int id) const {
    return id >= 0 && id < kMusicCount ? musics_[id].get() : nullptr;
}

CustomSound* KVSoundController::sound(int id) const {
    return id >= 0 && id < kSoundCount ? sounds_[id].get() : nullptr;
}

// A new id stops the old music and starts its own. The id already current is started again only if
// it has no channel, so repeated calls do not restart it.
void KVSoundController::playMusic(int id) {
    CustomSound* next = music(id);
    if (!next) return;
    if (isMusicOn) {
        bool wasCurrent = currentMusicIndex == id;
        if (currentMusicIndex != -1 && !wasCurrent) stopMusic();
        if (!wasCurrent) next->playSound(musicTransform_);
        // Current but stopped, or no channel was given just now: one more try.
        if (!next->hasChannel()) next->playSound(musicTransform_);
    }
    // Set last, because the stopMusic call above still needs the old index.
    currentMusicIndex = id;
}

void KVSoundController::playSound(int id) {
    currentSoundIndex = id;
    if (!isSoundOn) return;
    if (CustomSound* effect = sound(id)) effect->playSound(soundTransform_);
}

void KVSoundController::setMusicVolume(int percent) {
    percent = std::clamp(percent, 0, 100);
    musicTransform_.volume = percent / 100.0;
    // Reaches a music that has a channel: 50 with an own maximum of 0.6 gives 0.3. A stopped one
    // gets the level from musicTransform_ at its next start.
    if (CustomSound* current = music(currentMusicIndex)) current->setVolume(percent);
    if (!isMusicOn) {
        isMusicOn = true;
        startCurrentMusic();
    }
}

void KVSoundController::setSoundVolume(int percent) {
    percent = std::max(percent, 0);
    soundTransform_.volume = percent / 100.0;
    isSoundOn = true;
    // With no effect requested yet, storing the level is enough: the next play reads it.
    if (currentSoundIndex == -1) return;
    for (auto& effect : sounds_)
        if (effect) effect->setVolume(percent);
}

void KVSoundController::stopAllSoundEffects() {
    for (auto& effect : sounds_)
        if (effect) effect->stopSound();
}

void KVSoundController::stopAllMusics() {
    // No null test is needed: the constructor fills every music slot, unlike the effect slots.
    for (auto& each : musics_)
        each->stopSound();
}

void KVSoundController::stopMusic() {
    if (CustomSound* current = music(currentMusicIndex)) current->stopSound();
}

void KVSoundController::stopCurrentMusic() {
    stopMusic();
}

void KVSoundController::startCurrentMusic() {
    if (CustomSound* current = music(currentMusicIndex)) current->playSound(musicTransform_);
}

void KVSoundController::stopSound(int id) {
    if (CustomSound* effect = sound(id)) effect->stopSound();
}

void KVSoundController::stopCurrentSound() {
    stopSound(currentSoundIndex);
}

void KVSoundController::toggleMusic() {
    if (isMusicOn) {
        isMusicOn = false;
        stopCurrentMusic();
    } else {
        isMusicOn = true;
        startCurrentMusic();
    }
}

// Only gates later plays; effects already sounding are not stopped.
void KVSoundController::toggleSound() {
    isSoundOn = !isSoundOn;
}

void KVSoundController::reduseMusicVolume(int floor) {
    CustomSound* current = music(currentMusicIndex);
    if (!current) return;
    double v = current->personalVolume();
    double level = 100.0 * (v - v * 5.0 / 100.0);
    if (level >= musicTransform_.volume * floor) current->setVolume(level);
}

// Puts a changed personal volume back to the group level: 0.5 becomes 50 percent, and setVolume
// multiplies in the own maximum.
void KVSoundController::setNormalMusicVolume() {
    if (CustomSound* current = music(currentMusicIndex))
        current->setVolume(musicTransform_.volume * 100.0);
}

}  // namespace kv
