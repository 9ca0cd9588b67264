#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "runtime/display/Shape.h"
#include "runtime/render/Tessellator.h"

namespace rt::render {

// A shape's triangles as the renderer draws them on every frame: each piece's colour already
// in the vertices' terms (red, green, blue and alpha multipliers in 0..1), and the corners and
// indices of all the pieces one after another in two arrays, so that a shower of small shapes
// reads a few short arrays a shape and works nothing out again.
struct ShapeMesh {
    struct Piece {
        std::array<float, 4> paint;
        bool overlapping = false;  // see MeshPiece
        std::uint32_t corners = 0, indices = 0;
    };
    std::vector<Piece> pieces;
    std::vector<Point> corners;
    // Each piece's count from its own first corner.
    std::vector<std::uint32_t> indices;
};

// The triangles of `shape`'s drawing, made again only when its drawing changes. They are kept
// with the shape, so that finding them again on the next frame is no search, and they go with
// it.
const ShapeMesh& meshFor(const Shape& shape);

}  // namespace rt::render
