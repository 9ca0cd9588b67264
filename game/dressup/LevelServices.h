#pragma once

#include "game/audio/KVSoundController.h"
#include "game/shell/Kivaro.h"
#include "runtime/core/Env.h"
#include "runtime/core/Random.h"

namespace kv {

// Plays one of the sound controller's effects; nothing while there is no controller.
inline void playLevelSound(int id) {
    if (Kivaro::soundController) Kivaro::soundController->playSound(id);
}

inline void stopLevelSounds() {
    if (Kivaro::soundController) Kivaro::soundController->stopAllSoundEffects();
}

// The level's own random numbers: a whole number from min to max, both included...
inline int randomRange(int min, int max) {
    if (auto* random = rt::env().random) return random->randomRange(min, max);
    return min;
}

// ... and a real number in [min, max).
inline double getRandom(double min, double max) {
    if (auto* random = rt::env().random) return random->getRandom(min, max);
    return min;
}

}  // namespace kv
