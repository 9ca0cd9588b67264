#pragma once

#include "runtime/render/Batcher.h"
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
    Batcher batcher;
    TextureCache textures;
    MeshCache meshes;
    FramebufferPool framebuffers;
    DisplayBitmaps displayBitmaps{framebuffers};
    RenderTargets targets{batcher};

    void collectGarbage() {
        textures.collectGarbage();
        meshes.collectGarbage();
        displayBitmaps.collectGarbage();
    }
};

}  // namespace rt::render
