#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/geom/Geometry.h"

namespace rt {

// Vector drawing commands, after Flash's Graphics. Strokes have round joins and caps; fills are
// simple polygons (even-odd when contours overlap). Colours are 0xRRGGBB with a separate alpha.
class Graphics {
  public:
    struct Stroke {
        float width;
        std::uint32_t color;
        float alpha;
        std::vector<Point> points;  // a polyline; two or more points
    };
    struct Fill {
        std::uint32_t color;
        float alpha;
        std::vector<std::vector<Point>> contours;  // closed; three or more points each
    };
    // Items in drawing order; each is a stroke or a fill.
    struct Item {
        bool isFill;
        Stroke stroke;
        Fill fill;
    };

    void clear();
    // A copy of `other`'s drawing; its version moves past both, so cached triangles are redone.
    void copyFrom(const Graphics& other) {
        std::uint64_t next = std::max(version_, other.version_) + 1;
        *this = other;
        version_ = next;
    }
    // A width of 0 or below (or NaN) ends stroking, as lineStyle() with no thickness does.
    void lineStyle(float width, std::uint32_t color = 0, float alpha = 1);
    void moveTo(float x, float y);
    void lineTo(float x, float y);
    void beginFill(std::uint32_t color, float alpha = 1);
    void endFill();
    void drawRect(float x, float y, float width, float height);
    void drawCircle(float x, float y, float radius);
    void drawEllipse(float x, float y, float width, float height);
    void drawPolygon(const std::vector<Point>& points);

    const std::vector<Item>& items() const { return items_; }
    bool isEmpty() const { return items_.empty(); }
    // Changes with every edit, so renderers can cache their triangles.
    std::uint64_t version() const { return version_; }
    Rect bounds() const;
    // Whether `p` is inside a fill or within half a stroke's width of its line.
    bool hitTest(Point p) const;
    // False when `p` is surely outside the drawing (a quick test against the cached bounds).
    bool mayHit(Point p) const {
        return boundsVersion_ != version_ || filling_ || cachedBounds_.contains(p);
    }

  private:
    void flushFill();
    Stroke& currentStroke();
    std::vector<Item> items_;
    bool stroking_ = false;
    float lineWidth_ = 0;
    std::uint32_t lineColor_ = 0;
    float lineAlpha_ = 1;
    bool strokeOpen_ = false;  // the last item is the stroke lineTo extends
    bool filling_ = false;
    Fill pendingFill_;
    std::size_t fillStart_ = 0;  // where the open fill goes among the items
    Point pen_;
    std::uint64_t version_ = 0;
    mutable Rect cachedBounds_;
    mutable std::uint64_t boundsVersion_ = ~std::uint64_t{0};
};

}  // namespace rt
