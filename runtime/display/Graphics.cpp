/*
 * Records drawing commands as a list of stroke and fill items and answers bounds and hit queries
 * from it. lineTo feeds two things at once: the open stroke, extended in place as the last item,
 * and the pending fill, which becomes an item only in flushFill. The shape helpers reduce to
 * moveTo and lineTo, so they follow the current line style and fill. Changes to the items raise
 * version_, which bounds() compares to decide whether its cached rectangle still holds.
 */
#include "runtime/display/Graphics.h"

#include <cmath>

namespace rt {

namespace {

constexpr float kPi = 3.14159265358979323846f;

float distanceToSegmentSquared(Point p, Point a, Point b) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float lengthSquared = dx * dx + dy * dy;
    // Position of the nearest point along the segment, 0 at a and 1 at b; a zero-length segment
    // uses a and avoids dividing by zero. For a (0,0), b (10,0) and p (13,4), t is 1.3, clamped to
    // 1, and the result is 9 + 16 = 25.
    float t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    float ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

// Even-odd rule over all contours of a fill.
bool insideContours(Point p, const std::vector<std::vector<Point>>& contours) {
    bool inside = false;
    for (const auto& contour : contours) {
        std::size_t n = contour.size();
        for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
            const Point& a = contour[i];
            const Point& b = contour[j];
            // Counting an end as above only when strictly greater makes a shared corner count
            // once. It also skips horizontal edges, for which the division would be by zero.
            if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
    }
    return inside;
}

std::vector<Point> ellipsePoints(float cx, float cy, float rx, float ry) {
    // Segments grow with the larger radius: 100 gives 80, 10 gives 8 raised to 16, and 160 or more
    // stays at 128.
    int segments = std::clamp(static_cast<int>(std::max(rx, ry) * 0.8f), 16, 128);
    std::vector<Point> points;
    points.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return points;
}

}  // namespace

void Graphics::clear() {
    items_.clear();
    stroking_ = false;
    strokeOpen_ = false;
    filling_ = false;
    pendingFill_ = {};
    pen_ = {};
    // The version goes up instead of back to zero, so a cache made from the old drawing cannot
    // match the new one.
    ++version_;
}

void Graphics::lineStyle(float width, std::uint32_t color, float alpha) {
    stroking_ = width > 0;
    lineWidth_ = width;
    lineColor_ = color & 0xFFFFFF;
    lineAlpha_ = alpha;
    // The next lineTo starts a new stroke item, leaving lines already drawn in their old style.
    strokeOpen_ = false;
}

void Graphics::moveTo(float px, float py) {
    pen_ = {px, py};
    strokeOpen_ = false;
    // Each move during a fill opens another contour; under the even-odd rule, one inside another
    // cuts a hole.
    if (filling_) pendingFill_.contours.push_back({pen_});
}

Graphics::Stroke& Graphics::currentStroke() {
    if (!strokeOpen_) {
        // The item is made on the first line, not on moveTo, so moving the pen alone leaves no
        // stroke behind.
        items_.push_back({false, Stroke{lineWidth_, lineColor_, lineAlpha_, {pen_}}, {}});
        strokeOpen_ = true;
    }
    return items_.back().stroke;
}

void Graphics::lineTo(float px, float py) {
    Point to{px, py};
    if (filling_) {
        if (pendingFill_.contours.empty()) pendingFill_.contours.push_back({pen_});
        pendingFill_.contours.back().push_back(to);
    }
    if (stroking_) currentStroke().points.push_back(to);
    // The pen moves last, because a new contour or stroke above takes the old position as its
    // first point.
    pen_ = to;
    ++version_;
}

void Graphics::beginFill(std::uint32_t color, float alpha) {
    // Finishes a fill still open, so beginFill can follow another without endFill.
    flushFill();
    filling_ = true;
    fillStart_ = items_.size();
    pendingFill_ = Fill{color & 0xFFFFFF, alpha, {}};
}

void Graphics::endFill() {
    flushFill();
    filling_ = false;
}

void Graphics::flushFill() {
    if (!filling_) return;
    std::erase_if(pendingFill_.contours, [](const auto& c) { return c.size() < 3; });
    if (!pendingFill_.contours.empty()) {
        // The fill sits under the strokes drawn while it was open, as Flash draws it.
        std::size_t at = std::min(fillStart_, items_.size());
        // With 2 items at beginFill and one stroke drawn since, the fill goes in at 2 and the
        // stroke moves to 3.
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at),
                      Item{true, {}, pendingFill_});
        // If the fill landed last, the last item is no longer a stroke, and currentStroke must not
        // extend it.
        strokeOpen_ = strokeOpen_ && at < items_.size() - 1;
    }
    pendingFill_.contours.clear();
    ++version_;
}

void Graphics::drawPolygon(const std::vector<Point>& points) {
    if (points.empty()) return;
    moveTo(points[0].x, points[0].y);
    for (std::size_t i = 1; i < points.size(); ++i)
        lineTo(points[i].x, points[i].y);
    // Returns to the first point so that the outline closes when stroked.
    lineTo(points[0].x, points[0].y);
}

void Graphics::drawRect(float rx, float ry, float width, float height) {
    drawPolygon({{rx, ry}, {rx + width, ry}, {rx + width, ry + height}, {rx, ry + height}});
}

void Graphics::drawCircle(float cx, float cy, float radius) {
    drawPolygon(ellipsePoints(cx, cy, radius, radius));
}

void Graphics::drawEllipse(float ex, float ey, float width, float height) {
    drawPolygon(ellipsePoints(ex + width / 2, ey + height / 2, width / 2, height / 2));
}

Rect Graphics::bounds() const {
    // The cache is passed over during a fill because moveTo adds a pending point without raising
    // the version.
    if (boundsVersion_ == version_ && !filling_) return cachedBounds_;
    Rect r;
    for (const auto& item : items_) {
        if (item.isFill) {
            for (const auto& contour : item.fill.contours)
                for (const auto& p : contour)
                    r = r.including(p);
        } else {
            // Strokes reach half their width past each point: width 4 at (10,10) covers 8 to 12
            // both ways.
            float h = item.stroke.width / 2;
            for (const auto& p : item.stroke.points)
                r = r.united(Rect{p.x - h, p.y - h, 2 * h, 2 * h});
        }
    }
    if (filling_)
        for (const auto& contour : pendingFill_.contours)
            for (const auto& p : contour)
                r = r.including(p);
    cachedBounds_ = r;
    boundsVersion_ = version_;
    return r;
}

bool Graphics::hitTest(Point p) const {
    if (!bounds().contains(p)) return false;
    for (const auto& item : items_) {
        if (item.isFill) {
            if (insideContours(p, item.fill.contours)) return true;
            continue;
        }
        const auto& pts = item.stroke.points;
        float r = item.stroke.width / 2;
        for (std::size_t i = 0; i + 1 < pts.size(); ++i)
            if (distanceToSegmentSquared(p, pts[i], pts[i + 1]) <= r * r) return true;
        if (pts.size() == 1 && distanceToSegmentSquared(p, pts[0], pts[0]) <= r * r) return true;
    }
    return filling_ && insideContours(p, pendingFill_.contours);
}

}  // namespace rt
