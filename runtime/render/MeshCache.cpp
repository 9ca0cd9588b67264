#include "runtime/render/MeshCache.h"

#include <memory>

namespace rt::render {

const std::vector<MeshPiece>& meshFor(const Shape& shape) {
    if (!shape.mesh || shape.meshVersion != shape.graphics.version()) {
        shape.mesh = std::make_shared<const std::vector<MeshPiece>>(tessellate(shape.graphics));
        shape.meshVersion = shape.graphics.version();
    }
    return *shape.mesh;
}

}  // namespace rt::render
