#pragma once

#include <vector>

#include "tools/assetc/AtlasPacker.h"
#include "tools/assetc/Rasterizer.h"

namespace assetc {

// The largest side, in stage units, that a picture may have to fit a page at scale 2.
constexpr int kMaxTileUnits = (kMaxPageSize - 2 * kPadding) / 2;

// Cuts a piece too large for an atlas page (a long scroll strip, say) into tiles that fit, side
// by side in the owner's space; tiles with nothing in them are left out. A piece that fits comes
// back whole.
std::vector<DrawnPiece> cutIntoTiles(DrawnPiece piece, int maxUnits = kMaxTileUnits);

}  // namespace assetc
