#pragma once

#include <string>

#include "tools/assetc/Rasterizer.h"

namespace assetc {

// Writes straight-alpha RGBA as a page file of premultiplied DXT5 blocks (runtime/assets/
// Dxt5Page.h), encoded at stb_dxt's high quality; false when the file cannot be written. The
// picture's width and height must be multiples of 4.
bool writeDxt5Page(const std::string& path, const Raster& image);

}  // namespace assetc
