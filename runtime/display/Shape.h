#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

// A vector drawing. It is hit by its geometry, and it is not a pointer target itself.
class Shape : public DisplayObject {
  public:
    Graphics graphics;

    Rect localBounds() const override { return graphics.bounds(); }
    bool hitTestOwn(Point local) const override {
        return graphics.mayHit(local) && graphics.hitTest(local);
    }
};

}  // namespace rt
