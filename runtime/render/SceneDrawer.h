#pragma once

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/render/ColorState.h"
#include "runtime/render/RenderContext.h"

namespace rt::render {

// One walk over a display tree into the current render target, back to front. Invisible
// objects, objects of alpha 0 and objects that serve as masks are skipped with all they hold.
class SceneDrawer {
  public:
    // `root` is the object whose space the current target's rootToTarget starts from.
    SceneDrawer(RenderContext& context, const DisplayObject& root)
        : context_(context), root_(root) {}

    // Draws `object` (its own transform, colour, filters and mask counting) inside a parent
    // whose space maps to target pixels by `parentToTarget`.
    void drawObject(const DisplayObject& object, const Matrix& parentToTarget,
                    const ColorState& color);
    // Draws what `object` shows and holds, `toTarget` being its own space's mapping.
    void drawContent(const DisplayObject& object, const Matrix& toTarget, const ColorState& color);

  private:
    void drawBlurred(const DisplayObject& object, const Matrix& toTarget,
                     const ColorState& parentColor, float blurX, float blurY);
    void drawMaskShape(const DisplayObject& mask, const Matrix& toTarget);
    // Applies `mask`; false when it hides everything (nothing needs drawing then).
    bool pushMask(const DisplayObject& mask, bool& usedScissor);
    void popMask(const DisplayObject& mask, bool usedScissor);
    Matrix maskToTarget(const DisplayObject& mask) const;

    RenderContext& context_;
    const DisplayObject& root_;
};

}  // namespace rt::render
