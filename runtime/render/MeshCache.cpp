/*
 * Turns a shape's tessellated pieces into the flat arrays the renderer draws from, and stores the
 * result on the shape beside the version of the drawing it was made from. Later calls return the
 * stored mesh until that version differs.
 */
#include "runtime/render/MeshCache.h"

#include <memory>

namespace rt::render {
namespace {

// Indices are copied without shifting: after a piece of 4 corners, the next piece's index 0 means
// corner 4 of `corners`, so a reader adds up the earlier counts. A colour of 0xFF8000 becomes 1,
// 0.502, 0.
ShapeMesh packed(const std::vector<MeshPiece>& pieces) {
    ShapeMesh mesh;
    std::size_t corners = 0, indices = 0;
    for (const MeshPiece& piece : pieces) {
        corners += piece.positions.size();
        indices += piece.indices.size();
    }
    mesh.pieces.reserve(pieces.size());
    mesh.corners.reserve(corners);
    mesh.indices.reserve(indices);
    for (const MeshPiece& piece : pieces) {
        mesh.pieces.push_back({{static_cast<float>((piece.color >> 16) & 0xFF) / 255.0f,
                                static_cast<float>((piece.color >> 8) & 0xFF) / 255.0f,
                                static_cast<float>(piece.color & 0xFF) / 255.0f, piece.alpha},
                               piece.overlapping,
                               static_cast<std::uint32_t>(piece.positions.size()),
                               static_cast<std::uint32_t>(piece.indices.size())});
        mesh.corners.insert(mesh.corners.end(), piece.positions.begin(), piece.positions.end());
        mesh.indices.insert(mesh.indices.end(), piece.indices.begin(), piece.indices.end());
    }
    return mesh;
}

}  // namespace

const ShapeMesh& meshFor(const Shape& shape) {
    if (!shape.mesh || shape.meshVersion != shape.graphics.version()) {
        // This replaces the shape's pointer, so a reference from an earlier call must not be kept
        // past a change of the drawing.
        shape.mesh = std::make_shared<const ShapeMesh>(packed(tessellate(shape.graphics)));
        shape.meshVersion = shape.graphics.version();
    }
    return *shape.mesh;
}

}  // namespace rt::render
