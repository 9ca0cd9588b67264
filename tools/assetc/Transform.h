#pragma once

#include <optional>
#include <string_view>

#include "tools/assetc/Model.h"

namespace assetc {

// Parses an SVG transform list ("translate(10 20) rotate(45)", matrix, scale, skewX, skewY);
// nothing when it cannot be read. An empty list is the identity.
std::optional<rt::Matrix> parseTransform(std::string_view text);

// Splits `m` into the x, y, scale and rotation a display object carries (Flash's order:
// scale, then rotate, then move). False when `m` skews, which a display object cannot show.
bool decompose(const rt::Matrix& m, Placement& out);

}  // namespace assetc
