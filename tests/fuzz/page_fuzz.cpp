// Any bytes as an atlas page, a PNG or DXT5 blocks: the check the game runs on every page before
// it starts, and the decoder that turns a page into pixels, asked for the size the page's own
// header claims (as the manifest would) and for a size it does not claim. Both refuse or accept
// the bytes and never crash, hang or read outside what they were given.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/assets/Dxt5Page.h"
#include "runtime/assets/PngPage.h"

namespace {

// The largest page the asset compiler writes is 2048 pixels square.
constexpr std::uint32_t kLargestSide = 2048;

std::uint32_t bigEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::uint32_t littleEndian(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

bool pageSized(std::uint32_t width, std::uint32_t height) {
    return width >= 1 && height >= 1 && width <= kLargestSide && height <= kLargestSide;
}

// As blocks: the size in the header follows the 8 bytes of its mark.
void asBlocks(const std::string& bytes) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::uint32_t width = 4, height = 4;
    if (bytes.size() >= 16) {
        width = littleEndian(data + 8);
        height = littleEndian(data + 12);
    }
    if (!pageSized(width, height)) return;
    rt::dxt5PageDamage(bytes, int(width), int(height));
    std::vector<std::uint8_t> blocks, pixels;
    if (rt::readDxt5Page(bytes, int(width), int(height), blocks).empty())
        rt::decodeDxt5(blocks.data(), int(width), int(height), pixels);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    rt::pngDamage(bytes);
    // The header's width and height sit at bytes 16 to 23, after the signature and the
    // header chunk's length and type.
    std::uint32_t width = 1, height = 1;
    if (size >= 24) {
        width = bigEndian(data + 16);
        height = bigEndian(data + 20);
    }
    std::vector<std::uint8_t> pixels;
    if (pageSized(width, height))
        rt::decodePremultipliedPng(bytes, int(width), int(height), pixels);
    rt::decodePremultipliedPng(bytes, 3, 5, pixels);
    asBlocks(bytes);
    return 0;
}
