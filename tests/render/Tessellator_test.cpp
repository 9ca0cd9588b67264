/*
 * Checks the meshes made for fills and strokes by their geometry alone, with no GL context. Fills
 * are judged by the summed area of their triangles, strokes by the bounds of their points, and a
 * dot by its area again.
 */
#include "runtime/render/Tessellator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace rt::render {
namespace {

// Adds the areas without sign, so triangles wound opposite ways can't cancel and an overlap counts
// twice. A 10 x 10 square cut along its diagonal gives 50 + 50 = 100.
float triangleArea(const MeshPiece& mesh) {
    float area = 0;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        Point a = mesh.positions[mesh.indices[t]], b = mesh.positions[mesh.indices[t + 1]],
              c = mesh.positions[mesh.indices[t + 2]];
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
    }
    return area;
}

std::vector<Point> square(float x, float y, float side, bool clockwise = true) {
    std::vector<Point> p{{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    if (!clockwise) std::reverse(p.begin(), p.end());
    return p;
}

// Triangles cover the fill exactly once: their areas add up to the filled area.
TEST(Tessellator, FillsCoverTheirAreaOnce) {
    struct Case {
        const char* name;
        std::vector<std::vector<Point>> contours;
        float area;
    };
    // Expected areas follow from the contours: the L is 10 * 4 + 4 * 6 = 64, and two holes leave
    // 400 - 16 - 16 = 368. An island inside a hole is filled again, so its 16 is added back.
    const Case cases[] = {
        {"square", {square(0, 0, 10)}, 100},
        {"square the other way", {square(0, 0, 10, false)}, 100},
        {"closed, with repeated points",
         {{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}},
         100},
        {"points on a side", {{{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}}, 100},
        {"concave L", {{{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}}, 64},
        {"hole", {square(0, 0, 10), square(3, 3, 4)}, 84},
        {"hole drawn the same way round", {square(0, 0, 10), square(3, 3, 4, true)}, 84},
        {"two holes", {square(0, 0, 20), square(2, 2, 4), square(12, 12, 4)}, 368},
        {"island in a hole", {square(0, 0, 20), square(4, 4, 12), square(8, 8, 4)}, 400 - 144 + 16},
        {"two separate squares", {square(0, 0, 10), square(20, 0, 10)}, 200},
        {"too few points", {{{0, 0}, {1, 1}}}, 0},
        {"flat", {{{0, 0}, {5, 0}, {10, 0}}}, 0},
    };
    for (const Case& c : cases) {
        MeshPiece mesh;
        tessellateFill(c.contours, mesh);
        EXPECT_NEAR(triangleArea(mesh), c.area, 0.01f) << c.name;
    }
}

// A self-crossing outline has no exact answer, but it must end and stay inside its bounds.
TEST(Tessellator, SelfCrossingOutlineEnds) {
    MeshPiece mesh;
    // The first and third sides cross at (5, 5).
    tessellateFill({{{0, 0}, {10, 10}, {10, 0}, {0, 10}}}, mesh);
    for (Point p : mesh.positions) {
        EXPECT_GE(p.x, 0);
        EXPECT_LE(p.x, 10);
    }
}

TEST(Tessellator, StrokeIsAsWideAsItsPenWithRoundEnds) {
    MeshPiece mesh;
    tessellateStroke({8, 0xFFFF19, 1, {{0, 0}, {100, 0}}}, mesh);
    // Start far outside the shape so that the first point replaces them; an empty mesh would leave
    // them as they are and fail the checks below.
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (Point p : mesh.positions) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // Half the pen, 4 units, lies on each side of the line, and the round caps add the same 4
    // beyond each end: -4 to 104 along x.
    EXPECT_NEAR(minY, -4, 1e-4);
    EXPECT_NEAR(maxY, 4, 1e-4);
    EXPECT_NEAR(minX, -4, 1e-4);
    EXPECT_NEAR(maxX, 104, 1e-4);
    // A dot: a pen put down and lifted without moving.
    MeshPiece dot;
    // The caps alone make a disc of radius 4, about 50.3 in area. Flat-sided triangles only
    // approximate a circle, hence the wide tolerance.
    tessellateStroke({8, 0, 1, {{5, 5}, {5, 5}}}, dot);
    EXPECT_NEAR(triangleArea(dot), 3.14159f * 16, 1.0f);
}

}  // namespace
}  // namespace rt::render
