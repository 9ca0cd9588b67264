#include "tools/assetc/Dxt5Writer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>  // stb_dxt uses memcpy without including it
#include <fstream>
#include <stdexcept>
#include <vector>

#include <zlib.h>

#define STB_DXT_STATIC
#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>

#include "runtime/assets/Dxt5Blocks.h"
#include "runtime/assets/Dxt5Page.h"

namespace assetc {
namespace {

void putLittleEndian(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
}

// What a block's codes choose from, decoded as the game decodes them: its four colours and its
// eight alphas, read from a copy whose first pixels are given each code in turn.
struct Palette {
    std::array<std::array<int, 3>, 4> colors;
    std::array<int, 8> alphas;
};

Palette paletteOf(const unsigned char* block) {
    unsigned char probe[16];
    std::copy(block, block + 16, probe);
    std::uint64_t alphaCodes = 0;
    for (int k = 0; k < 8; ++k)
        alphaCodes |= std::uint64_t(k) << (3 * k);
    for (int i = 0; i < 6; ++i)
        probe[2 + i] = static_cast<unsigned char>(alphaCodes >> (8 * i));
    probe[12] = 0b11100100;
    std::vector<std::uint8_t> pixels;
    rt::decodeDxt5(probe, 4, 4, pixels);
    Palette palette;
    for (int k = 0; k < 8; ++k) {
        if (k < 4)
            for (int c = 0; c < 3; ++c)
                palette.colors[k][c] = pixels[k * 4 + c];
        palette.alphas[k] = pixels[k * 4 + 3];
    }
    return palette;
}

// Gives each pixel of `block` whose colour decodes above its alpha the nearest pair of colour
// and alpha of the block with the colour not above the alpha (the pixel a little more opaque,
// or a little darker); false when some pixel has none.
bool keepColoursWithinAlpha(unsigned char* block, const unsigned char* pixels) {
    std::vector<std::uint8_t> decoded;
    rt::decodeDxt5(block, 4, 4, decoded);
    const Palette palette = paletteOf(block);
    std::uint64_t alphaCodes = 0;
    for (int i = 0; i < 6; ++i)
        alphaCodes |= std::uint64_t(block[2 + i]) << (8 * i);
    std::uint32_t colorCodes = std::uint32_t(block[12]) | std::uint32_t(block[13]) << 8 |
                               std::uint32_t(block[14]) << 16 | std::uint32_t(block[15]) << 24;
    const auto squared = [](int d) { return d * d; };
    for (int p = 0; p < 16; ++p) {
        const std::uint8_t* got = &decoded[p * 4];
        if (std::max({got[0], got[1], got[2]}) <= got[3]) continue;
        const unsigned char* want = &pixels[p * 4];
        int bestColor = -1, bestAlpha = 0, bestError = 0;
        for (int k = 0; k < 4; ++k) {
            const auto& color = palette.colors[k];
            const int brightest = std::max({color[0], color[1], color[2]});
            for (int j = 0; j < 8; ++j) {
                if (brightest > palette.alphas[j]) continue;
                const int error = squared(color[0] - want[0]) + squared(color[1] - want[1]) +
                                  squared(color[2] - want[2]) +
                                  squared(palette.alphas[j] - want[3]);
                if (bestColor < 0 || error < bestError)
                    bestColor = k, bestAlpha = j, bestError = error;
            }
        }
        if (bestColor < 0) return false;
        colorCodes = (colorCodes & ~(3u << (2 * p))) | std::uint32_t(bestColor) << (2 * p);
        alphaCodes = (alphaCodes & ~(std::uint64_t(7) << (3 * p))) | std::uint64_t(bestAlpha)
                                                                         << (3 * p);
    }
    for (int i = 0; i < 6; ++i)
        block[2 + i] = static_cast<unsigned char>(alphaCodes >> (8 * i));
    for (int i = 0; i < 4; ++i)
        block[12 + i] = static_cast<unsigned char>(colorCodes >> (8 * i));
    return true;
}

// How far `block` decodes from `pixels`: the sum of the squared differences.
int errorOf(const unsigned char* block, const unsigned char* pixels) {
    std::vector<std::uint8_t> decoded;
    rt::decodeDxt5(block, 4, 4, decoded);
    int error = 0;
    for (int i = 0; i < 64; ++i)
        error += (decoded[i] - pixels[i]) * (decoded[i] - pixels[i]);
    return error;
}

// One block of 16 premultiplied pixels. DXT5 quantises colour and alpha apart, so a soft edge
// can come back with colours above their alphas: such pixels take the nearest colour and alpha
// of the block that agree. The block is also encoded again with its colours aimed at the alphas
// it decodes to, dimmed by steps, and the nearest block whose pixels all agree is kept (one
// always does: all black).
void encodeBlock(unsigned char* out, const unsigned char* pixels) {
    stb_compress_dxt_block(out, pixels, 1, STB_DXT_HIGHQUAL);
    unsigned char first[16];
    std::copy(out, out + 16, first);
    const bool agrees = keepColoursWithinAlpha(out, pixels);
    if (agrees && std::equal(out, out + 16, first)) return;
    int bestError = agrees ? errorOf(out, pixels) : -1;
    std::vector<std::uint8_t> decoded;
    rt::decodeDxt5(first, 4, 4, decoded);
    for (int dim : {100, 95, 85, 70, 50, 0}) {
        unsigned char aimed[16 * 4], block[16];
        for (int i = 0; i < 64; i += 4) {
            for (int c = 0; c < 3; ++c)
                aimed[i + c] = static_cast<unsigned char>(
                    std::min<int>(pixels[i + c], decoded[i + 3]) * dim / 100);
            aimed[i + 3] = pixels[i + 3];
        }
        stb_compress_dxt_block(block, aimed, 1, STB_DXT_HIGHQUAL);
        if (!keepColoursWithinAlpha(block, pixels)) continue;
        const int error = errorOf(block, pixels);
        if (bestError < 0 || error < bestError) {
            bestError = error;
            std::copy(block, block + 16, out);
        }
    }
}

// The blocks of `image`, premultiplied as the game draws its pages.
std::vector<unsigned char> blocksOf(const Raster& image) {
    if (image.width % 4 || image.height % 4)
        throw std::runtime_error("a DXT5 page must be a whole number of 4 x 4 blocks");
    std::vector<unsigned char> blocks(rt::dxt5BlockBytes(image.width, image.height));
    unsigned char* out = blocks.data();
    unsigned char block[16 * 4];
    for (int by = 0; by < image.height; by += 4) {
        for (int bx = 0; bx < image.width; bx += 4, out += 16) {
            for (int p = 0; p < 16; ++p) {
                const std::uint8_t* px =
                    &image.rgba[(size_t(by + p / 4) * image.width + bx + p % 4) * 4];
                const unsigned a = px[3];
                for (int c = 0; c < 3; ++c)
                    block[p * 4 + c] = static_cast<unsigned char>((px[c] * a + 127) / 255);
                block[p * 4 + 3] = static_cast<unsigned char>(a);
            }
            encodeBlock(out, block);
        }
    }
    return blocks;
}

}  // namespace

bool writeDxt5Page(const std::string& path, const Raster& image) {
    const std::vector<unsigned char> blocks = blocksOf(image);
    uLongf length = compressBound(static_cast<uLong>(blocks.size()));
    std::vector<unsigned char> stream(length);
    if (compress2(stream.data(), &length, blocks.data(), static_cast<uLong>(blocks.size()),
                  Z_BEST_COMPRESSION) != Z_OK)
        return false;
    std::string file(rt::kDxt5PageMagic, sizeof rt::kDxt5PageMagic);
    putLittleEndian(file, static_cast<std::uint32_t>(image.width));
    putLittleEndian(file, static_cast<std::uint32_t>(image.height));
    putLittleEndian(file, static_cast<std::uint32_t>(length));
    putLittleEndian(file, static_cast<std::uint32_t>(crc32(0, stream.data(), length)));
    file.append(reinterpret_cast<const char*>(stream.data()), length);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
    return static_cast<bool>(out);
}

}  // namespace assetc
