#include "tools/assetc/Dxt5Writer.h"

#include <cstdint>
#include <cstring>  // stb_dxt uses memcpy without including it
#include <fstream>
#include <stdexcept>
#include <vector>

#include <zlib.h>

#define STB_DXT_STATIC
#define STB_DXT_IMPLEMENTATION
#include <stb/stb_dxt.h>

#include "runtime/assets/Dxt5Page.h"

namespace assetc {
namespace {

void putLittleEndian(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>(value >> (8 * i) & 0xFF));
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
            stb_compress_dxt_block(out, block, 1, STB_DXT_HIGHQUAL);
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
