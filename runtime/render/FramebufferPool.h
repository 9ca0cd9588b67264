#pragma once

#include <memory>
#include <vector>

#include "runtime/render/GL.h"
#include "runtime/render/TextureBinding.h"

namespace rt::render {

// An offscreen picture to draw into: a colour texture and a stencil buffer for masks.
struct Framebuffer {
    GLuint id = 0;
    GLuint texture = 0;
    GLuint stencil = 0;
    int width = 0;
    int height = 0;
    // Kept aside for pictures drawn into bitmaps: never handed to others, never let go.
    bool forCaptures = false;
};

// Offscreen framebuffers for blurs, downsampling and pictures drawn into bitmaps, kept for
// reuse. A framebuffer handed out may be larger than asked for.
class FramebufferPool {
  public:
    explicit FramebufferPool(TextureBinding& textures);
    ~FramebufferPool();
    FramebufferPool(const FramebufferPool&) = delete;
    FramebufferPool& operator=(const FramebufferPool&) = delete;

    // Null when GL cannot make one that large.
    Framebuffer* acquire(int width, int height);
    void release(Framebuffer* framebuffer);
    // For pictures drawn into bitmaps: one kept for them when one fits, any other otherwise.
    Framebuffer* acquireForCapture(int width, int height);
    // Sets one of at least `width` x `height` aside for captures and hands it out, to be
    // prepared and released; null when one is set aside already (or GL cannot make it).
    Framebuffer* keepForCaptures(int width, int height);
    int maxSize() const { return maxSize_; }

  private:
    Framebuffer* create(int width, int height);

    TextureBinding& textures_;
    std::vector<std::unique_ptr<Framebuffer>> all_;
    std::vector<Framebuffer*> free_;
    std::vector<Framebuffer*> freeForCaptures_;
    bool packedDepthStencil_ = false;
    // Stencil buffers alone until a driver turns one down.
    bool stencilOnly_ = true;
    int maxSize_ = 0;
};

}  // namespace rt::render
