#pragma once

#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"

namespace kv {

class Kivaro;

// The reward of a pick that changes the look: a baby voice, a sparkle sound and a burst of one
// of the three effect clips over the changed part of the body. A new feedback cuts the sounds
// and the clip of the one before. Effect clips never take the pointer: a tap where one plays
// reaches what lies under it.
class PickFeedback {
  public:
    // The feedback of a pick in category `category` ("fr_top" ...), on top of `level`.
    void play(rt::DisplayObjectContainer& level, const std::string& category, Kivaro* shell);
    // Takes the effect clip away at once, if one is shown.
    void removeEffect();
    // Once a frame: an effect clip that has played out goes.
    void onFrame();

    const std::shared_ptr<rt::MovieClip>& effectMC() const { return effectMC_; }

  private:
    std::shared_ptr<rt::MovieClip> effectMC_;
};

// Where the effect of a pick in `category` shows, and at what scale.
struct EffectPlace {
    float x = 0;
    float y = 0;
    float scale = 1;
};
EffectPlace effectPlace(const std::string& category);

}  // namespace kv
