/*
 * Reads the current value of a tweened property from a field or a getter of the object, as the
 * counterpart of writeProp.
 */
#include "runtime/tween/TweenProp.h"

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
    // Reached only with a value that is none of the enumerators, since each of them returns above.
    return 0;
}

}  // namespace rt
