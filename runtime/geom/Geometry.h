#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace rt {

struct Point {
    float x = 0;
    float y = 0;
};

// An axis-aligned rectangle; an empty one has width or height below zero.
struct Rect {
    float x = 0;
    float y = 0;
    float width = -1;
    float height = -1;

    bool empty() const { return width < 0 || height < 0; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool contains(Point p) const {
        return !empty() && p.x >= x && p.y >= y && p.x <= right() && p.y <= bottom();
    }
    // The smallest rectangle that holds both.
    Rect united(const Rect& o) const {
        if (empty()) return o;
        if (o.empty()) return *this;
        float l = std::min(x, o.x), t = std::min(y, o.y);
        return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
    }
    Rect including(Point p) const { return united(Rect{p.x, p.y, 0, 0}); }
};

// A 2-D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty (Flash's layout).
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    // This transform applied after `inner`: (this * inner)(p) == this(inner(p)).
    Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    float determinant() const { return a * d - b * c; }

    // The inverse transform; a degenerate matrix (zero scale) maps everything far away.
    Matrix inverted() const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) {
            constexpr float far = std::numeric_limits<float>::max();
            return {0, 0, 0, 0, far, far};
        }
        float inv = 1.0f / det;
        return {
            d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }

    // The bounds of `r` after this transform.
    Rect transformRect(const Rect& r) const {
        if (r.empty()) return r;
        Point p0 = apply({r.x, r.y}), p1 = apply({r.right(), r.y});
        Point p2 = apply({r.x, r.bottom()}), p3 = apply({r.right(), r.bottom()});
        Rect out{p0.x, p0.y, 0, 0};
        return out.including(p1).including(p2).including(p3);
    }
};

}  // namespace rt
