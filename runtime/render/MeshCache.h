#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/render/Tessellator.h"

namespace rt::render {

// The triangles of every shape on show, made again only when its drawing changes. Shapes are
// held weakly; the triangles of a shape that is gone are dropped.
class MeshCache {
  public:
    const std::vector<MeshPiece>& meshFor(const Shape& shape);
    void collectGarbage();

  private:
    struct Entry {
        std::weak_ptr<const DisplayObject> owner;
        bool owned = false;  // whether a shared pointer held the shape when its mesh was made
        std::uint64_t version = 0;
        std::vector<MeshPiece> pieces;
    };
    std::unordered_map<const Shape*, Entry> entries_;
};

}  // namespace rt::render
