#pragma once

#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/render/Tessellator.h"

namespace rt::render {

// The triangles of `shape`'s drawing, made again only when its drawing changes. They are kept
// with the shape, so that finding them again on the next frame is no search, and they go with
// it.
const std::vector<MeshPiece>& meshFor(const Shape& shape);

}  // namespace rt::render
