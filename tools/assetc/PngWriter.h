#pragma once

#include <string>

#include "tools/assetc/Rasterizer.h"

namespace assetc {

// Writes straight-alpha RGBA as a PNG file (straight alpha, 8 bits per channel); false when the
// file cannot be written.
bool writePng(const std::string& path, const Raster& image);

}  // namespace assetc
