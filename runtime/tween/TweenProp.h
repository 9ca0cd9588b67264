#pragma once

#include <cstdint>

namespace rt {

class DisplayObject;

// The display properties a tween can change.
enum class TweenProp : std::uint8_t {
    X,
    Y,
    ScaleX,
    ScaleY,
    Rotation,   // through setRotation, so the object keeps it within -180..180
    Alpha,      // plain alpha
    AutoAlpha,  // alpha with automatic hiding: visible as the tween starts towards a non-zero
                // alpha, hidden when it ends at 0
    BlurX,      // the first blur filter's amounts, never below 0
    BlurY,
};
constexpr int kTweenPropCount = static_cast<int>(TweenProp::BlurY) + 1;

float readProp(const DisplayObject& object, TweenProp prop);
void writeProp(DisplayObject& object, TweenProp prop, float value);

}  // namespace rt
