#include "runtime/assets/Dxt5Blocks.h"

namespace rt {
namespace {

std::uint32_t littleEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// A 5- or 6-bit channel widened to 8 bits by repeating its top bits, as GL does.
int widened(unsigned bits, int count) {
    return int(bits << (8 - count) | bits >> (2 * count - 8));
}

void colorOf(std::uint16_t packed, int rgb[3]) {
    rgb[0] = widened(packed >> 11, 5);
    rgb[1] = widened((packed >> 5) & 0x3F, 6);
    rgb[2] = widened(packed & 0x1F, 5);
}

// One block's 16 pixels into `rgba`, whose rows are `stride` bytes apart.
void decodeBlock(const std::uint8_t* block, std::uint8_t* rgba, std::size_t stride) {
    // The blends of the end points rounded to the nearest level, as GPUs round them.
    int alphas[8] = {block[0], block[1]};
    if (alphas[0] > alphas[1]) {
        for (int i = 2; i < 8; ++i)
            alphas[i] = (alphas[0] * (8 - i) + alphas[1] * (i - 1) + 3) / 7;
    } else {
        for (int i = 2; i < 6; ++i)
            alphas[i] = (alphas[0] * (6 - i) + alphas[1] * (i - 1) + 2) / 5;
        alphas[6] = 0;
        alphas[7] = 255;
    }
    std::uint64_t alphaCodes = 0;
    for (int i = 0; i < 6; ++i)
        alphaCodes |= std::uint64_t(block[2 + i]) << (8 * i);
    int colors[4][3];
    colorOf(std::uint16_t(block[8] | block[9] << 8), colors[0]);
    colorOf(std::uint16_t(block[10] | block[11] << 8), colors[1]);
    // DXT5's colours always take the four-colour form, whichever end point is larger.
    for (int c = 0; c < 3; ++c) {
        colors[2][c] = (2 * colors[0][c] + colors[1][c] + 1) / 3;
        colors[3][c] = (colors[0][c] + 2 * colors[1][c] + 1) / 3;
    }
    const std::uint32_t colorCodes = littleEndian(block + 12);
    for (int p = 0; p < 16; ++p) {
        std::uint8_t* out = rgba + (p / 4) * stride + (p % 4) * 4;
        const int* color = colors[(colorCodes >> (2 * p)) & 3];
        for (int c = 0; c < 3; ++c)
            out[c] = std::uint8_t(color[c]);
        out[3] = std::uint8_t(alphas[(alphaCodes >> (3 * p)) & 7]);
    }
}

}  // namespace

void decodeDxt5(const std::uint8_t* blocks, int width, int height,
                std::vector<std::uint8_t>& rgba) {
    const std::size_t stride = std::size_t(width) * 4;
    rgba.resize(stride * height);
    for (int y = 0; y + 4 <= height; y += 4)
        for (int x = 0; x + 4 <= width; x += 4, blocks += 16)
            decodeBlock(blocks, &rgba[y * stride + std::size_t(x) * 4], stride);
}

}  // namespace rt
