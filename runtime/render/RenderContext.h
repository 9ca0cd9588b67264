#pragma once

#include "runtime/render/Batcher.h"
#include "runtime/render/BlurCache.h"
#include "runtime/render/DisplayBitmaps.h"
#include "runtime/render/FramebufferPool.h"
#include "runtime/render/MeshCache.h"
#include "runtime/render/RenderTargets.h"
#include "runtime/render/Shaders.h"
#include "runtime/render/TextureCache.h"

namespace rt::render {

// Everything the renderer keeps between frames.
struct RenderContext {
    Shaders shaders;
    Batcher batcher{shaders};
    TextureCache textures;
    MeshCache meshes;
    FramebufferPool framebuffers;
    DisplayBitmaps displayBitmaps{framebuffers};
    BlurCache blurs{framebuffers};
    RenderTargets targets{batcher};
    // Whether blurred pictures are kept while their objects stay the same.
    bool keepBlurs = true;

    void collectGarbage() {
        textures.collectGarbage();
        meshes.collectGarbage();
        displayBitmaps.collectGarbage();
        blurs.collectGarbage();
    }
};

}  // namespace rt::render
