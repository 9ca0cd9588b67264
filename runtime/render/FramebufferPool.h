#pragma once

#include <memory>
#include <vector>

#include "runtime/render/GL.h"
#include "runtime/render/TextureBinding.h"

namespace rt::render {

// An offscreen picture to draw into: a colour texture, and a stencil buffer for masks once one
// is drawn into it.
struct Framebuffer {
    GLuint id = 0;
    GLuint texture = 0;
    GLuint stencil = 0;
    int width = 0;
    int height = 0;
    // Set aside for pictures drawn into bitmaps: never handed to others, kept until the
    // captures' buffers are let go.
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
    // Gives `framebuffer` back and lets its memory go now instead of keeping it for reuse.
    void letGo(Framebuffer* framebuffer);

    // For pictures drawn into bitmaps: one set aside for them when one fits, any other
    // otherwise.
    Framebuffer* acquireForCapture(int width, int height);
    // Sets one of at least `width` x `height` aside for captures and hands it out, to be
    // prepared and released; null when a free one set aside fits already (or GL cannot make
    // it).
    Framebuffer* keepForCaptures(int width, int height);
    // A capture's framebuffer given back: kept when it was set aside for captures, let go at
    // once otherwise (a photo's are as large as the screen or larger, and photos are rare).
    void releaseCapture(Framebuffer* framebuffer);
    // Lets go of the framebuffers set aside for captures: at once when free, when their
    // capture gives them back otherwise.
    void letGoOfCaptureBuffers();
    // Gives `framebuffer`, bound, a stencil buffer when it is one of the pool's and has none
    // yet: most pictures hold no mask, and a screen-sized stencil buffer costs a quarter of its
    // picture's memory, or as much again where the driver packs it with a depth buffer.
    void giveStencil(GLuint framebuffer);
    int maxSize() const { return maxSize_; }
    // The pixels of every framebuffer made and not yet let go.
    long pixelsHeld() const;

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
