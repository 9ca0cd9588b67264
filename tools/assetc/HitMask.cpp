/*
 * Packs an alpha test of each pixel into bits, rows running on without padding, so 10 pixels take
 * 2 bytes.
 */
#include "tools/assetc/HitMask.h"

namespace assetc {

std::vector<std::uint8_t> hitMaskBits(const Raster& scale1) {
    const size_t cells = size_t(scale1.width) * scale1.height;
    std::vector<std::uint8_t> bits((cells + 7) / 8, 0);
    for (size_t i = 0; i < cells; ++i)
        if (scale1.rgba[i * 4 + 3] >= kHitAlphaThreshold)
            bits[i / 8] |= std::uint8_t(1u << (i % 8));
    return bits;
}

}  // namespace assetc
