#pragma once

#include <memory>
#include <unordered_map>

#include "runtime/display/Texture.h"
#include "runtime/render/FramebufferPool.h"

namespace rt::render {

// The pictures of bitmaps that live on the display (BitmapData::onDisplay): one offscreen
// framebuffer each, at the display's resolution, drawn into and shown without a read-back.
// Held weakly: when the bitmap goes, its framebuffer goes back to the pool at the end of the
// next frame.
class DisplayBitmaps {
  public:
    // A picture and the part of its framebuffer it fills.
    struct Picture {
        Framebuffer* framebuffer = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit DisplayBitmaps(FramebufferPool& pool) : pool_(pool) {}
    ~DisplayBitmaps();
    DisplayBitmaps(const DisplayBitmaps&) = delete;
    DisplayBitmaps& operator=(const DisplayBitmaps&) = delete;

    // The picture of `source`; null when nothing was drawn into it yet.
    const Picture* find(const std::shared_ptr<TextureSource>& source) const;
    // The picture to draw `source` into at `width` x `height` pixels; `fresh` when it is new
    // (or was made again at another size) and so must be cleared first. Null when GL cannot
    // make a framebuffer that large.
    const Picture* targetFor(const std::shared_ptr<TextureSource>& source, int width, int height,
                             bool& fresh);
    void collectGarbage();

  private:
    struct Entry {
        std::weak_ptr<TextureSource> source;
        Picture picture;
    };
    std::unordered_map<const TextureSource*, Entry> entries_;
    FramebufferPool& pool_;
};

}  // namespace rt::render
