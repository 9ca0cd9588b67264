/*
 * Builds shapes of one fill each for render tests; the geometry goes into the shape's own
 * graphics, so its x and y stay free for a test to move it afterwards.
 */
#pragma once

#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace rt::testing {

inline std::shared_ptr<Shape> rectShape(float x, float y, float w, float h, std::uint32_t color,
                                        float alpha = 1) {
    auto shape = std::make_shared<Shape>();
    shape->graphics.beginFill(color, alpha);
    shape->graphics.drawRect(x, y, w, h);
    shape->graphics.endFill();
    return shape;
}

// Places the shape by its centre, where rectShape takes a corner.
inline std::shared_ptr<Shape> circleShape(float x, float y, float radius, std::uint32_t color = 0) {
    auto shape = std::make_shared<Shape>();
    shape->graphics.beginFill(color);
    shape->graphics.drawCircle(x, y, radius);
    shape->graphics.endFill();
    return shape;
}

}  // namespace rt::testing
