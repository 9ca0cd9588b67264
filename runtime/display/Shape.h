#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Graphics.h"

namespace rt {

namespace render {
struct ShapeMesh;
}

// A vector drawing. It is hit by its geometry, and it is not a pointer target itself.
class Shape : public DisplayObject {
  public:
    Graphics graphics;

    Rect localBounds() const override { return graphics.bounds(); }
    bool hitTestOwn(Point local) const override {
        return graphics.mayHit(local) && graphics.hitTest(local);
    }

    // The triangles the renderer made of `graphics` as it was at `meshVersion`, kept with the
    // shape; the renderer alone fills them.
    mutable std::shared_ptr<const render::ShapeMesh> mesh;
    mutable std::uint64_t meshVersion = 0;
};

}  // namespace rt
