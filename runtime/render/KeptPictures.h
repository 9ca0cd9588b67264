#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <utility>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/FramebufferPool.h"

namespace rt::render {

// The pictures of objects kept from one frame to the next, of blurred objects and of objects
// drawn from a picture of themselves (cacheAsBitmap): an object whose drawing (its own and all
// it holds, where it falls on the target, how wide the blur is) gives the same fingerprint as
// last frame is shown from its picture instead of being drawn (and blurred) again. A picture not
// shown in a frame goes back to the pool at the frame's end, as does the picture of an object that
// is gone.
class KeptPictures {
  public:
    explicit KeptPictures(FramebufferPool& pool) : pool_(pool) {}
    ~KeptPictures();
    KeptPictures(const KeptPictures&) = delete;
    KeptPictures& operator=(const KeptPictures&) = delete;

    // The picture kept for `part` of `object` (0 for the whole of an object without parts
    // drawn live) under `fingerprint`, marked as shown; null when there is none or the object
    // has changed since.
    const Framebuffer* find(const DisplayObject& object, int part, std::uint64_t fingerprint);
    // Keeps `picture` (taken from the pool) as what `part` of `object` shows under
    // `fingerprint`; the picture kept before goes back to the pool.
    void keep(const DisplayObject& object, int part, std::uint64_t fingerprint,
              Framebuffer* picture);
    // At the end of a frame: pictures not shown in it go back to the pool.
    void collectGarbage();

  private:
    struct Entry {
        std::weak_ptr<const DisplayObject> owner;
        std::uint64_t fingerprint = 0;
        Framebuffer* picture = nullptr;
        bool shown = true;
    };
    std::map<std::pair<const DisplayObject*, int>, Entry> entries_;
    FramebufferPool& pool_;
};

}  // namespace rt::render
