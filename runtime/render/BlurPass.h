#pragma once

#include "runtime/render/RenderContext.h"

namespace rt::render {

// Blurs up to this many pixels wide leave a picture as it is.
constexpr float kMinBlurPixels = 1.0f;

// Draws the top-left `width` x `height` pixels of `source` onto the current target at `dest`
// (target pixels), with `taps` samples `step` texels apart (1 tap: a plain copy).
void drawFramebuffer(RenderContext& context, const Framebuffer& source, int width, int height,
                     const Rect& dest, float taps = 1, Point step = {});

// Blurs the top-left `width` x `height` pixels of `content` with a box `blurX` by `blurY`
// pixels wide, horizontally, then vertically. The pixels around them must be clear. Returns
// the framebuffer that holds the blurred pixels: `content`, or, for a blur one way only, the
// pool's framebuffer they were blurred into, `content` going back to the pool (a copy back
// would cost a pass of its own).
Framebuffer& blurFramebuffer(RenderContext& context, Framebuffer& content, int width, int height,
                             float blurX, float blurY);

}  // namespace rt::render
