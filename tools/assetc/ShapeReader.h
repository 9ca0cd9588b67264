#pragma once

#include <vector>

#include <pugixml.hpp>

#include "tools/assetc/Model.h"
#include "tools/assetc/SourceFile.h"

namespace assetc {

// The filled areas of a "shape" group, in the group's own space (its own transform is the
// child's placement, not part of the geometry). Strokes are not kept: shapes serve as masks
// and hit areas. Throws AssetFailure on geometry it cannot read.
std::vector<ShapeFill> readShapeFills(const SourceFile& file, const pugi::xml_node& group);

}  // namespace assetc
