#pragma once

#include "runtime/render/Batcher.h"
#include "runtime/render/DisplayBitmaps.h"
#include "runtime/render/FramebufferPool.h"
#include "runtime/render/KeptPictures.h"
#include "runtime/render/RenderTargets.h"
#include "runtime/render/Shaders.h"
#include "runtime/render/TextureCache.h"

namespace rt::render {

// Everything the renderer keeps between frames.
struct RenderContext {
    Shaders shaders;
    Batcher batcher{shaders};
    TextureCache textures;
    FramebufferPool framebuffers;
    DisplayBitmaps displayBitmaps{framebuffers};
    KeptPictures kept{framebuffers};
    RenderTargets targets{batcher};
    // Whether pictures of blurred objects and of objects drawn from a picture of themselves
    // (cacheAsBitmap) are kept while they stay the same.
    bool keepPictures = true;

    void collectGarbage() {
        textures.collectGarbage();
        displayBitmaps.collectGarbage();
        kept.collectGarbage();
    }
};

}  // namespace rt::render
