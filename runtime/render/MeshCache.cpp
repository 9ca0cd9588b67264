#include "runtime/render/MeshCache.h"

namespace rt::render {

const std::vector<MeshPiece>& MeshCache::meshFor(const Shape& shape) {
    // Two living shapes never share an address: an entry whose owner still lives is this
    // shape's, and one whose owner is gone was left by another shape that lay here.
    auto it = entries_.find(&shape);
    bool fresh = it != entries_.end() && (!it->second.owned || !it->second.owner.expired()) &&
                 it->second.version == shape.graphics.version();
    if (fresh) return it->second.pieces;
    Entry& entry = entries_[&shape];
    entry.owner = shape.weak_from_this();
    entry.owned = !entry.owner.expired();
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
