#pragma once

#include "runtime/display/Bitmap.h"
#include "runtime/render/ColorState.h"
#include "runtime/render/RenderContext.h"

namespace rt::render {

// `bitmap` seen through `mask` in one pass, when the mask cuts by one plain filled shape (the
// shape itself, or a clip that shows only it, as the reveal's circle) and the bitmap stands
// upright on the target: the shape's own triangles are drawn with the bitmap's texels, cut at
// the bitmap's edges, so only the pixels the shape covers are touched, and the stencil not at
// all. `maskToTarget` maps the mask's space to target pixels. False, having drawn nothing, where
// that does not hold: the stencil then cuts as for any mask.
bool drawBitmapThroughShape(RenderContext& context, const Bitmap& bitmap, const Matrix& toTarget,
                            const ColorState& color, const DisplayObject& mask,
                            Matrix maskToTarget);

}  // namespace rt::render
