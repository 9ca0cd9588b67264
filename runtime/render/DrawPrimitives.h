#pragma once

#include <optional>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"
#include "runtime/render/ColorState.h"
#include "runtime/render/RenderContext.h"

namespace rt::render {

// The drawing of one object's own content into the batcher. With `asMask` the content goes
// through the mask program, which only marks the stencil where the content is solid.
void drawImage(RenderContext& context, const Image& image, const Matrix& toTarget,
               const ColorState& color, bool asMask);
// Whether `texels` (a texture's region, in texels) drawn over `local` through `toTarget` lands
// one texel on each pixel, texel centres on pixel centres: sampled there, smoothing gives
// exactly the nearest texel.
bool texelsOnPixels(const Matrix& toTarget, const Rect& local, const Rect& texels);
// Whether a picture asked to be smoothed is sampled smoothed: not where its texels lie on the
// pixels and the context samples those at the nearest texel (RenderContext).
bool smoothSampling(const RenderContext& context, bool smooth, const Matrix& toTarget,
                    const Rect& local, const Rect& texels);

// The texture that shows `bitmap`: `width` x `height` of the bitmap's own pixels span texture
// coordinates 0 to `uMax` and `vMax` (a picture on the display fills a part of a larger
// framebuffer), `texelsWide` x `texelsHigh` texels. None while nothing is drawn into it or it
// has no pixels.
struct BitmapTexture {
    GLuint texture = 0;
    int width = 0, height = 0;
    float uMax = 1, vMax = 1;
    int texelsWide = 0, texelsHigh = 0;

    Rect frame() const { return {0, 0, static_cast<float>(width), static_cast<float>(height)}; }
    Rect texels() const {
        return {0, 0, static_cast<float>(texelsWide), static_cast<float>(texelsHigh)};
    }
};
std::optional<BitmapTexture> bitmapTexture(RenderContext& context, const Bitmap& bitmap);
void drawBitmap(RenderContext& context, const Bitmap& bitmap, const Matrix& toTarget,
                const ColorState& color, bool asMask);
void drawShape(RenderContext& context, const Shape& shape, const Matrix& toTarget,
               const ColorState& color, bool asMask);

// The target pixels a mask covers when it is one filled, axis-aligned rectangle that stays
// axis-aligned on the target (so a scissor can stand in for the stencil).
std::optional<PixelRect> axisAlignedRect(const DisplayObject& mask, const Matrix& toTarget);

}  // namespace rt::render
