#include "runtime/tween/TweenProp.h"

#include <algorithm>

#include "runtime/display/DisplayObject.h"

namespace rt {

float readProp(const DisplayObject& object, TweenProp prop) {
    switch (prop) {
        case TweenProp::X:
            return object.x;
        case TweenProp::Y:
            return object.y;
        case TweenProp::ScaleX:
            return object.scaleX;
        case TweenProp::ScaleY:
            return object.scaleY;
        case TweenProp::Rotation:
            return object.rotation();
        case TweenProp::Alpha:
        case TweenProp::AutoAlpha:
            return object.alpha;
        case TweenProp::BlurX:
            return object.blurX();
        case TweenProp::BlurY:
            return object.blurY();
    }
    return 0;
}

void writeProp(DisplayObject& object, TweenProp prop, float value) {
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
