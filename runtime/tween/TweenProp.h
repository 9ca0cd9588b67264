#pragma once

#include <algorithm>
#include <cstdint>

#include "runtime/display/DisplayObject.h"

namespace rt {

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

// Here, so that the juggler's frame, which writes every property of every running tween, does
// it without a call each.
inline void writeProp(DisplayObject& object, TweenProp prop, float value) {
    switch (prop) {
        case TweenProp::X:
            object.x = value;
            return;
        case TweenProp::Y:
            object.y = value;
            return;
        case TweenProp::ScaleX:
            object.scaleX = value;
            return;
        case TweenProp::ScaleY:
            object.scaleY = value;
            return;
        case TweenProp::Rotation:
            object.setRotation(value);
            return;
        case TweenProp::Alpha:
        case TweenProp::AutoAlpha:
            object.alpha = value;
            return;
        case TweenProp::BlurX:
            object.setBlurX(std::max(0.0f, value));  // an elastic ease may swing below 0
            return;
        case TweenProp::BlurY:
            object.setBlurY(std::max(0.0f, value));
            return;
    }
}

}  // namespace rt
