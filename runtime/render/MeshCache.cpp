#include "runtime/render/MeshCache.h"

namespace rt::render {

const std::vector<MeshPiece>& MeshCache::meshFor(const Shape& shape) {
    std::weak_ptr<const DisplayObject> owner = shape.weak_from_this();
    auto it = entries_.find(&shape);
    bool fresh = it != entries_.end() && !it->second.owner.owner_before(owner) &&
                 !owner.owner_before(it->second.owner) &&
                 it->second.version == shape.graphics.version();
    if (fresh) return it->second.pieces;
    Entry& entry = entries_[&shape];
    entry.owner = owner;
    entry.version = shape.graphics.version();
    entry.pieces = tessellate(shape.graphics);
    return entry.pieces;
}

void MeshCache::collectGarbage() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.owner.expired())
            it = entries_.erase(it);
        else
            ++it;
    }
}

}  // namespace rt::render
