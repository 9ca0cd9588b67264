#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "runtime/render/Batcher.h"
#include "runtime/render/DisplayBitmaps.h"
#include "runtime/render/FramebufferPool.h"
#include "runtime/render/GlExtensions.h"
#include "runtime/render/KeptPictures.h"
#include "runtime/render/PictureScratch.h"
#include "runtime/render/RenderTargets.h"
#include "runtime/render/Shaders.h"
#include "runtime/render/TextureBinding.h"
#include "runtime/render/TextureCache.h"

namespace rt::render {

// Everything the renderer keeps between frames.
struct RenderContext {
    Shaders shaders;
    // Before everything that makes or draws textures, and so gone after them.
    TextureBinding textureBinding;
    Batcher batcher{shaders, textureBinding};
    TextureCache textures{textureBinding};
    FramebufferPool framebuffers{textureBinding};
    DisplayBitmaps displayBitmaps{framebuffers};
    KeptPictures kept{framebuffers};
    RenderTargets targets{batcher, framebuffers};
    // One set of lists for each picture drawn within another; a deque, so that a deeper one
    // added never moves those in use.
    std::deque<PictureScratch> pictureScratch;
    // The corners of a bitmap drawn through a mask's shape, kept from frame to frame.
    std::vector<Vertex> maskedVertices;
    std::vector<std::uint16_t> maskedIndices;
    // While a screen is drawn into its reveal's picture a band at a time: the band, in rows of
    // that picture. Kept pictures made or shown meanwhile get the rows of the band drawn.
    std::optional<RowSpan> drawingRows;
    // Whether pictures of blurred objects and of objects drawn from a picture of themselves
    // (cacheAsBitmap) are kept while they stay the same.
    bool keepPictures = true;
    // Whether a smoothed picture whose texels lie one on each pixel is sampled at its nearest
    // texel, which gives the same pixels: where GL samples on the CPU (llvmpipe), smoothing
    // costs four texel fetches for one.
    bool nearestWhereTexelsFit = glDrawsOnLlvmpipe();
    // Whether the display is left uncleared under a backdrop that will cover it: on llvmpipe
    // the clear is a pass over every pixel; a tiling GPU wants it, to skip loading the last
    // frame.
    bool skipsClearUnderBackdrop = glDrawsOnLlvmpipe();

    void collectGarbage() {
        textures.collectGarbage();
        displayBitmaps.collectGarbage();
        kept.collectGarbage();
    }
};

}  // namespace rt::render
