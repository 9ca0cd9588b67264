#include "game/audio/KVSoundController.h"

namespace kv {

void KVSoundController::playMusic(int) {}
void KVSoundController::playSound(int) {}
void KVSoundController::setMusicVolume(int) {}
void KVSoundController::setSoundVolume(int) {}
void KVSoundController::stopAllSoundEffects() {}

}  // namespace kv
