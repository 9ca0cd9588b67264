#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/FramebufferPool.h"

namespace rt::render {

// The blurred pictures of objects, kept from one frame to the next: an object whose drawing
// (its own and all it holds, where it falls on the target and how wide the blur is) gives the
// same fingerprint as last frame is shown from its picture instead of being drawn and blurred
// again. A picture not shown in a frame goes back to the pool at the frame's end, as does the
// picture of an object that is gone.
class BlurCache {
  public:
    explicit BlurCache(FramebufferPool& pool) : pool_(pool) {}
    ~BlurCache();
    BlurCache(const BlurCache&) = delete;
    BlurCache& operator=(const BlurCache&) = delete;

    // The picture kept for `object` under `fingerprint`, marked as shown; null when there is
    // none or the object has changed since.
    const Framebuffer* find(const DisplayObject& object, std::uint64_t fingerprint);
    // Keeps `picture` (taken from the pool) as what `object` shows under `fingerprint`; the
    // picture kept before goes back to the pool.
    void keep(const DisplayObject& object, std::uint64_t fingerprint, Framebuffer* picture);
    // At the end of a frame: pictures not shown in it go back to the pool.
    void collectGarbage();

  private:
    struct Entry {
        std::weak_ptr<const DisplayObject> owner;
        std::uint64_t fingerprint = 0;
        Framebuffer* picture = nullptr;
        bool shown = true;
    };
    std::unordered_map<const DisplayObject*, Entry> entries_;
    FramebufferPool& pool_;
};

// A fingerprint of everything that makes up how `object` and all it holds are drawn in its
// own space (its own position, tint and alpha leave it alone: they apply afterwards). False
// when part of it cannot be told from the tree alone (a bitmap drawn into on the GPU), so its
// picture cannot be kept.
bool drawingFingerprint(const DisplayObject& object, std::uint64_t& fingerprint);

// Mixes `value` into `hash` (the combining step of a 64-bit FNV-1a over whole words).
void mixInto(std::uint64_t& hash, std::uint64_t value);
void mixInto(std::uint64_t& hash, float value);

}  // namespace rt::render
