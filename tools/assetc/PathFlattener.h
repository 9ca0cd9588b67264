#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "tools/assetc/Model.h"

namespace assetc {

using Contour = std::vector<rt::Point>;

// Flattens SVG path data into closed polygons (every subpath counts as closed, as a fill
// treats it). Curves and arcs become straight segments no longer than about one stage unit
// at scale 2. Nothing when the data cannot be read.
std::optional<std::vector<Contour>> flattenPathData(std::string_view data);

// The outlines of the basic shapes.
Contour ellipseContour(double cx, double cy, double rx, double ry);
Contour roundedRectContour(double x, double y, double w, double h, double rx, double ry);

}  // namespace assetc
