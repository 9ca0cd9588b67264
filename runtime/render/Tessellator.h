#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display/Graphics.h"
#include "runtime/geom/Geometry.h"

namespace rt::render {

// Triangles of one colour, in the drawing's own space.
struct MeshPiece {
    std::uint32_t color = 0;  // 0xRRGGBB
    float alpha = 1;
    std::vector<Point> positions;
    std::vector<std::uint32_t> indices;  // three a triangle
    bool overlapping = false;            // triangles cover some pixels twice (a stroke's joins)
};

// Turns vector drawings into triangles, one piece per stroke or fill in drawing order.
// Strokes become a quad per segment with a round disc at every point, which gives round joins
// and round caps. Fills are cut into triangles by ear clipping; a fill of several contours is
// filled even-odd: contours inside an odd number of others are holes.
std::vector<MeshPiece> tessellate(const Graphics& graphics);

void tessellateStroke(const Graphics::Stroke& stroke, MeshPiece& out);
void tessellateFill(const std::vector<std::vector<Point>>& contours, MeshPiece& out);

// The sides of the disc that rounds a stroke of half-width `radius`.
int discSegments(float radius);

}  // namespace rt::render
