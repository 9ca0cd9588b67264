#pragma once

#include "runtime/render/ShaderProgram.h"

namespace rt::render {

// The most samples one blur pass takes per pixel (the loop bound of the blur shader).
constexpr int kMaxBlurTaps = 64;

// The renderer's three programs. All share one vertex layout: a position in target pixels,
// texture coordinates (u below -0.5 marks a solid-colour vertex, which reads white instead of
// the texture), and a colour multiplier and offset on straight colour in 0..1.
struct Shaders {
    Shaders();

    // Pictures and vector triangles: texel through the per-vertex colour transform, then
    // through the colour-matrix uniform, on straight colour; premultiplied out.
    ShaderProgram sprite;
    // Mask shapes into the stencil buffer: keeps the fragments of solid texels only.
    ShaderProgram mask;
    // One direction of a box blur on a premultiplied texture.
    ShaderProgram blur;
};

}  // namespace rt::render
