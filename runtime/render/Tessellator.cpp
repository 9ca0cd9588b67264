/*
 * Turns vector graphics into indexed triangles, one mesh piece for each fill or stroke. A stroke
 * becomes a quad per segment and a disc per point. A fill is cleaned into rings, which are sorted
 * by nesting depth into outlines and holes; each hole is spliced into its outline through a cut,
 * and the resulting single ring is cut into triangles by ear clipping. Indices count from the
 * start of the piece's positions, so whatever adds vertices must offset its indices by those
 * already there.
 */
#include "runtime/render/Tessellator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt::render {
namespace {

using Contour = std::vector<Point>;

// Twice the signed area of triangle o, a, b: positive when the turn runs from +x towards +y, zero
// when the points lie on one line. Its sign agrees with signedArea(), which clipEars() relies on.
float cross(Point o, Point a, Point b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Sums trapezoids along the edges, j trailing i by one. The square (0,0), (1,0), (1,1), (0,1)
// gives 1, and the same points in reverse give -1.
float signedArea(const Contour& c) {
    float sum = 0;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++)
        sum += (c[j].x - c[i].x) * (c[j].y + c[i].y);
    return sum * 0.5f;
}

bool samePoint(Point a, Point b) {
    return a.x == b.x && a.y == b.y;
}

// Drops repeated points and a closing point equal to the first.
Contour cleaned(const Contour& contour) {
    Contour out;
    // Points that are not finite are dropped as well, since one NaN would spoil every later area
    // and side test. Only neighbouring repeats go; a point revisited later stays.
    for (Point p : contour)
        if (std::isfinite(p.x) && std::isfinite(p.y) && (out.empty() || !samePoint(out.back(), p)))
            out.push_back(p);
    while (out.size() > 1 && samePoint(out.front(), out.back()))
        out.pop_back();
    return out;
}

// Even-odd test: counts the edges crossed by a ray from p towards +x. Treating each edge as
// half-open in y counts a shared corner once and skips level edges, so the division never has a
// zero divisor.
bool insideContour(Point p, const Contour& c) {
    bool inside = false;
    for (std::size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
        if ((c[i].y > p.y) != (c[j].y > p.y) &&
            p.x < (c[j].x - c[i].x) * (p.y - c[i].y) / (c[j].y - c[i].y) + c[i].x)
            inside = !inside;
    }
    return inside;
}

// Points on an edge count as inside. Multiplying by the orientation lets one test serve both
// winding directions.
bool insideTriangle(Point p, Point a, Point b, Point c, float orientation) {
    return cross(a, b, p) * orientation >= 0 && cross(b, c, p) * orientation >= 0 &&
           cross(c, a, p) * orientation >= 0;
}

// True only for a proper crossing, with each segment's ends strictly on opposite sides of the
// other. Touching ends and overlaps along one line do not count, which lets a cut start and finish
// on ring corners.
bool segmentsCross(Point a, Point b, Point c, Point d) {
    float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool onSegment(Point p, Point a, Point b) {
    return cross(a, b, p) == 0 && p.x >= std::min(a.x, b.x) && p.x <= std::max(a.x, b.x) &&
           p.y >= std::min(a.y, b.y) && p.y <= std::max(a.y, b.y);
}

// Ear clipping over `ring`, indices into `points`.
void clipEars(const std::vector<Point>& points, std::vector<std::uint32_t> ring, std::uint32_t base,
              std::vector<std::uint32_t>& triangles) {
    Contour outline;
    for (auto i : ring)
        outline.push_back(points[i]);
    // With this factor a convex corner has a positive turn whichever way the ring runs.
    const float orientation = signedArea(outline) >= 0 ? 1.0f : -1.0f;
    std::size_t i = 0;
    int stalls = 0;
    while (ring.size() >= 3) {
        const std::size_t m = ring.size();
        if (m == 3) {
            triangles.insert(triangles.end(), {base + ring[0], base + ring[1], base + ring[2]});
            break;
        }
        i %= m;
        const std::uint32_t ia = ring[(i + m - 1) % m], ib = ring[i], ic = ring[(i + 1) % m];
        Point a = points[ia], b = points[ib], c = points[ic];
        float turn = cross(a, b, c) * orientation;
        bool ear = turn > 0;
        for (std::size_t k = 0; ear && k < m; ++k) {
            Point p = points[ring[k]];
            // Compared by position, not index: a bridged ring holds both ends of each cut twice,
            // and the twin of a corner would otherwise veto a valid ear.
            if (samePoint(p, a) || samePoint(p, b) || samePoint(p, c)) continue;
            if (insideTriangle(p, a, b, c, orientation)) ear = false;
        }
        if (ear || turn == 0 || stalls > static_cast<int>(m)) {
            // A flat corner is dropped without a triangle; after a full round without an ear
            // (a self-crossing outline) the corner is cut anyway so the loop always ends.
            if (turn != 0) triangles.insert(triangles.end(), {base + ia, base + ib, base + ic});
            // The index stays put, so the next pass looks at the corner that followed the one
            // removed; the modulo above wraps it when the last entry went.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            stalls = 0;
        } else {
            ++i;
            ++stalls;
        }
    }
}

// Joins `hole` into `outer` through a cut from the hole's rightmost point to an outer point in
// plain view of it, so that one outline runs round both.
void bridgeHole(const std::vector<Point>& points, std::vector<std::uint32_t>& outer,
                const std::vector<std::uint32_t>& hole,
                const std::vector<std::vector<std::uint32_t>>& otherHoles) {
    std::size_t m = 0;
    for (std::size_t k = 1; k < hole.size(); ++k)
        if (points[hole[k]].x > points[hole[m]].x) m = k;
    Point from = points[hole[m]];
    // A cut may not cross an edge, nor run through a corner on its way.
    auto blocked = [&](Point to, const std::vector<std::uint32_t>& ring) {
        // Both tests are needed: a cut passing exactly through a corner crosses neither adjoining
        // edge properly, so only the point-on-segment test catches it.
        for (std::size_t k = 0; k < ring.size(); ++k) {
            Point p = points[ring[k]];
            if (segmentsCross(from, to, p, points[ring[(k + 1) % ring.size()]])) return true;
            if (!samePoint(p, from) && !samePoint(p, to) && onSegment(p, from, to)) return true;
        }
        return false;
    };
    std::vector<std::size_t> order(outer.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        order[k] = k;
    auto distance = [&](std::size_t k) {
        Point p = points[outer[k]];
        return (p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y);
    };
    std::sort(order.begin(), order.end(),
              [&](std::size_t l, std::size_t r) { return distance(l) < distance(r); });
    // Candidates are tried nearest first and the first clear one wins. If none is clear, the
    // nearest is used, so the hole is still joined.
    std::size_t target = order.front();
    for (std::size_t k : order) {
        Point to = points[outer[k]];
        bool clear = !blocked(to, outer) && !blocked(to, hole);
        for (const auto& other : otherHoles)
            clear = clear && !blocked(to, other);
        if (clear) {
            target = k;
            break;
        }
    }
    // The walk goes out to the target, once round the hole and back to its start, then on from the
    // target again. Both cut ends appear twice, so an outline of 4 and a hole of 3 give 4 + 3 + 2
    // = 9 entries.
    std::vector<std::uint32_t> joined(outer.begin(), outer.begin() + target + 1);
    for (std::size_t k = 0; k <= hole.size(); ++k)
        joined.push_back(hole[(m + k) % hole.size()]);
    joined.push_back(outer[target]);
    joined.insert(joined.end(), outer.begin() + target + 1, outer.end());
    outer = std::move(joined);
}

void addDisc(Point centre, float radius, int segments, MeshPiece& out) {
    auto first = static_cast<std::uint32_t>(out.positions.size());
    out.positions.push_back(centre);
    for (int k = 0; k < segments; ++k) {
        float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(k) / segments;
        out.positions.push_back(
            {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
        // The last triangle closes the fan on the first rim point. With 8 segments, k = 7 uses rim
        // entries first + 8 and first + 1.
        std::uint32_t next = k + 1 == segments ? first + 1 : first + 2 + k;
        out.indices.insert(out.indices.end(), {first, first + 1 + k, next});
    }
}

}  // namespace

int discSegments(float radius) {
    // About one side per 1.5 units of rim at twice the stage scale.
    float sides = 2.0f * std::numbers::pi_v<float> * radius * 2.0f / 1.5f;
    // A radius of 5 gives 41.9, so 42 sides; a radius of 0.5 is raised to 8 and a radius of 8 is
    // held at 64.
    return std::clamp(static_cast<int>(std::ceil(sides)), 8, 64);
}

void tessellateStroke(const Graphics::Stroke& stroke, MeshPiece& out) {
    const float radius = stroke.width * 0.5f;
    // Written as a negation so that a NaN width is rejected along with zero and negative ones.
    if (!(radius > 0) || stroke.points.empty()) return;
    out.overlapping = true;
    const int segments = discSegments(radius);
    const auto& pts = stroke.points;
    for (std::size_t k = 0; k + 1 < pts.size(); ++k) {
        Point a = pts[k], b = pts[k + 1];
        float dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
        if (!(length > 0)) continue;
        // The segment's normal scaled to half the width. From (0,0) to (10,0) at width 4 it is
        // (0,2), so the quad spans y from -2 to 2.
        float nx = -dy / length * radius, ny = dx / length * radius;
        auto first = static_cast<std::uint32_t>(out.positions.size());
        out.positions.insert(out.positions.end(), {{a.x + nx, a.y + ny},
                                                   {b.x + nx, b.y + ny},
                                                   {b.x - nx, b.y - ny},
                                                   {a.x - nx, a.y - ny}});
        out.indices.insert(out.indices.end(),
                           {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // The discs round off joints and ends alike, and a stroke of a single point becomes a dot. A
    // point equal to the one before gets no second disc.
    for (std::size_t k = 0; k < pts.size(); ++k)
        if (k == 0 || !samePoint(pts[k], pts[k - 1])) addDisc(pts[k], radius, segments, out);
}

void tessellateFill(const std::vector<std::vector<Point>>& contours, MeshPiece& out) {
    std::vector<Contour> rings;
    for (const Contour& c : contours) {
        Contour clean = cleaned(c);
        if (clean.size() >= 3 && signedArea(clean) != 0) rings.push_back(std::move(clean));
    }
    // Each ring's depth: how many others hold it. Even depths are outlines, odd ones holes.
    std::vector<int> depth(rings.size(), 0);
    std::vector<int> holder(rings.size(), -1);
    for (std::size_t r = 0; r < rings.size(); ++r) {
        for (std::size_t o = 0; o < rings.size(); ++o) {
            // One point stands for the whole ring, which holds as long as rings do not cross each
            // other.
            if (o == r || !insideContour(rings[r][0], rings[o])) continue;
            // Three nested squares get depths 0, 1 and 2: the middle one is a hole in the
            // outermost, and the innermost is an outline again. The holder is the smallest ring
            // around this one, so a hole goes to its immediate outline.
            ++depth[r];
            if (holder[r] < 0 ||
                std::fabs(signedArea(rings[o])) <
                    std::fabs(signedArea(rings[static_cast<std::size_t>(holder[r])])))
                holder[r] = static_cast<int>(o);
        }
    }
    // Taken before anything is appended: clipEars() adds it to each index, and the points
    // themselves go in at the end in the same order.
    const auto base = static_cast<std::uint32_t>(out.positions.size());
    std::vector<Point> points;
    std::vector<std::vector<std::uint32_t>> indexRings(rings.size());
    for (std::size_t r = 0; r < rings.size(); ++r) {
        // Outlines run one way and holes the other, as the bridging needs.
        bool wantPositive = depth[r] % 2 == 0;
        if ((signedArea(rings[r]) > 0) != wantPositive)
            std::reverse(rings[r].begin(), rings[r].end());
        for (Point p : rings[r]) {
            indexRings[r].push_back(static_cast<std::uint32_t>(points.size()));
            points.push_back(p);
        }
    }
    for (std::size_t r = 0; r < rings.size(); ++r) {
        if (depth[r] % 2 != 0) continue;
        std::vector<std::vector<std::uint32_t>> holes;
        for (std::size_t h = 0; h < rings.size(); ++h)
            if (depth[h] % 2 != 0 && holder[h] == static_cast<int>(r))
                holes.push_back(indexRings[h]);
        // Rightmost holes first, so later cuts never cross earlier ones.
        auto maxX = [&](const std::vector<std::uint32_t>& ring) {
            float best = -INFINITY;
            for (auto i : ring)
                best = std::max(best, points[i].x);
            return best;
        };
        std::sort(holes.begin(), holes.end(),
                  [&](const auto& l, const auto& rr) { return maxX(l) > maxX(rr); });
        std::vector<std::uint32_t> outline = indexRings[r];
        for (std::size_t h = 0; h < holes.size(); ++h) {
            // Holes still to be joined must not be cut through either. Those already joined are
            // part of the outline, so the check against it covers them.
            std::vector<std::vector<std::uint32_t>> rest(holes.begin() + h + 1, holes.end());
            bridgeHole(points, outline, holes[h], rest);
        }
        clipEars(points, std::move(outline), base, out.indices);
    }
    out.positions.insert(out.positions.end(), points.begin(), points.end());
}

std::vector<MeshPiece> tessellate(const Graphics& graphics) {
    std::vector<MeshPiece> pieces;
    for (const Graphics::Item& item : graphics.items()) {
        MeshPiece piece;
        if (item.isFill) {
            piece.color = item.fill.color;
            piece.alpha = item.fill.alpha;
            tessellateFill(item.fill.contours, piece);
        } else {
            piece.color = item.stroke.color;
            piece.alpha = item.stroke.alpha;
            tessellateStroke(item.stroke, piece);
        }
        // Items that yield no triangles are left out, so a piece's position in the result need not
        // match its item's, though the drawing order is kept.
        if (!piece.indices.empty()) pieces.push_back(std::move(piece));
    }
    return pieces;
}

}  // namespace rt::render
