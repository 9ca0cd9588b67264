#include "runtime/assets/Dxt5Page.h"

#include <algorithm>
#include <limits>

#include <stb/stb_image.h>

#include "runtime/assets/Crc32.h"

namespace rt {
namespace {

std::uint32_t littleEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::string sizeText(std::uint32_t w, std::uint32_t h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

// The zlib stream of a page file whose header is sound, or what is wrong with the header.
struct Stream {
    const unsigned char* data = nullptr;
    std::size_t length = 0;
    std::uint32_t crc = 0;
    std::string problem;
};

Stream streamOf(const std::string& bytes, int width, int height) {
    Stream stream;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < sizeof kDxt5PageMagic ||
        !std::equal(kDxt5PageMagic, kDxt5PageMagic + sizeof kDxt5PageMagic, bytes.data())) {
        stream.problem = "is not a DXT5 page";
        return stream;
    }
    if (bytes.size() < kDxt5PageHeaderSize) {
        stream.problem = "is cut short";
        return stream;
    }
    const std::uint32_t w = littleEndian(data + 8), h = littleEndian(data + 12);
    if (w != std::uint32_t(width) || h != std::uint32_t(height)) {
        stream.problem =
            "is " + sizeText(w, h) + " pixels, the manifest says " + sizeText(width, height);
        return stream;
    }
    if (width <= 0 || height <= 0 || width % 4 || height % 4) {
        stream.problem = "is " + sizeText(w, h) + " pixels, not a whole number of blocks";
        return stream;
    }
    stream.length = littleEndian(data + 16);
    stream.crc = littleEndian(data + 20);
    const std::size_t rest = bytes.size() - kDxt5PageHeaderSize;
    if (stream.length > rest)
        stream.problem = "is cut short";
    else if (stream.length < rest)
        stream.problem =
            "is damaged: " + std::to_string(rest - stream.length) + " bytes follow its blocks";
    else
        stream.data = data + kDxt5PageHeaderSize;
    return stream;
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

std::string dxt5PageDamage(const std::string& bytes, int width, int height) {
    const Stream stream = streamOf(bytes, width, height);
    if (!stream.problem.empty()) return stream.problem;
    if (crc32Of(stream.data, stream.length) != stream.crc)
        return "is damaged: its blocks fail their checksum";
    return {};
}

std::string readDxt5Page(const std::string& bytes, int width, int height,
                         std::vector<std::uint8_t>& blocks) {
    const Stream stream = streamOf(bytes, width, height);
    if (!stream.problem.empty()) return stream.problem;
    const std::size_t size = dxt5BlockBytes(width, height);
    if (stream.length > std::size_t(std::numeric_limits<int>::max()) ||
        size > std::size_t(std::numeric_limits<int>::max()))
        return "is too large to be a page";
    blocks.resize(size);
    // The blocks fill the room made for them exactly: a stream that makes more or fewer bytes
    // is not this page.
    const int made =
        stbi_zlib_decode_buffer(reinterpret_cast<char*>(blocks.data()), int(size),
                                reinterpret_cast<const char*>(stream.data), int(stream.length));
    if (made != int(size)) {
        blocks.clear();
        return "cannot be read as DXT5 blocks (the stream does not hold " +
               sizeText(width, height) + " pixels)";
    }
    return {};
}

void decodeDxt5(const std::uint8_t* blocks, int width, int height,
                std::vector<std::uint8_t>& rgba) {
    const std::size_t stride = std::size_t(width) * 4;
    rgba.resize(stride * height);
    for (int y = 0; y + 4 <= height; y += 4)
        for (int x = 0; x + 4 <= width; x += 4, blocks += 16)
            decodeBlock(blocks, &rgba[y * stride + std::size_t(x) * 4], stride);
}

}  // namespace rt
