#pragma once

#include "runtime/render/ShaderProgram.h"

namespace rt::render {

// The most samples one blur pass takes per pixel (the loop bound of the blur shader).
constexpr int kMaxBlurTaps = 64;

// The renderer's programs. All share one vertex layout: a position in target pixels, texture
// coordinates (u below -0.5 marks a solid-colour vertex, which reads white instead of the
// texture), and a colour multiplier and offset on straight colour in 0..1.
struct Shaders {
    Shaders();

    // Four programs paint pictures and vector triangles, each doing no more than its batches
    // need; all give premultiplied colour out, and each draws what the ones before it draw.
    // Solid triangles only: the colour is worked out per vertex and no texture is read.
    ShaderProgram fill;
    // Pictures whose colour is only scaled down (alpha, a darker multiplier), and solid
    // triangles: the premultiplied texel times a per-vertex factor.
    ShaderProgram picture;
    // Pictures with any colour transform (a tint, an offset, a multiplier above 1): texel
    // through the per-vertex colour transform on straight colour.
    ShaderProgram tinted;
    // The tinted program, then through the colour-matrix uniform (a ColorMatrixFilter).
    ShaderProgram filtered;
    // Kept pictures shown as they are, untinted, one texel to a pixel.
    ShaderProgram copy;
    // Mask shapes into the stencil buffer: keeps the fragments of solid texels only.
    ShaderProgram mask;
    // One direction of a box blur on a premultiplied texture.
    ShaderProgram blur;
};

}  // namespace rt::render
