/*
 * Keeps one pooled framebuffer per texture source, keyed by the source's address. targetFor makes
 * or reuses the picture to draw into, find looks it up for showing, and collectGarbage gives back
 * those whose source has gone.
 */
#include "runtime/render/DisplayBitmaps.h"

namespace rt::render {
namespace {

// Compares ownership, not addresses, so it also works on an expired pointer and tells a new source
// from a dead one whose address it has taken over.
bool sameOwner(const std::weak_ptr<TextureSource>& a, const std::shared_ptr<TextureSource>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

DisplayBitmaps::~DisplayBitmaps() {
    for (auto& [key, entry] : entries_)
        pool_.release(entry.picture.framebuffer);
}

const DisplayBitmaps::Picture* DisplayBitmaps::find(
    const std::shared_ptr<TextureSource>& source) const {
    auto it = entries_.find(source.get());
    if (it == entries_.end() || !sameOwner(it->second.source, source)) return nullptr;
    return &it->second.picture;
}

const DisplayBitmaps::Picture* DisplayBitmaps::targetFor(
    const std::shared_ptr<TextureSource>& source, int width, int height, bool& fresh) {
    Entry& entry = entries_[source.get()];
    fresh = !entry.picture.framebuffer || !sameOwner(entry.source, source) ||
            entry.picture.width != width || entry.picture.height != height;
    if (!fresh) return &entry.picture;
    pool_.release(entry.picture.framebuffer);
    Framebuffer* framebuffer = pool_.acquire(width, height);
    if (!framebuffer) {
        // The old framebuffer is already back in the pool, so an entry left here would release it
        // a second time.
        entries_.erase(source.get());
        return nullptr;
    }
    entry = Entry{source, {framebuffer, width, height}};
    return &entry.picture;
}

void DisplayBitmaps::collectGarbage() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired()) {
            pool_.release(it->second.picture.framebuffer);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace rt::render
