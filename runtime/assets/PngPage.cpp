#include "runtime/assets/PngPage.h"

#include <algorithm>
#include <limits>
#include <memory>

#include <stb/stb_image.h>

#include "runtime/assets/Crc32.h"

namespace rt {
namespace {

std::uint32_t bigEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

std::string sizeText(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

// Walks the chunks of the PNG `bytes` to its end chunk: what is wrong with them, or empty. With
// `checksums`, each chunk is also checked against its checksum.
std::string chunkProblem(const std::string& bytes, bool checksums) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() < 8 || !std::equal(kSignature, kSignature + 8, data)) return "is not a PNG";
    std::size_t at = 8;
    while (bytes.size() - at >= 12) {
        const std::size_t length = bigEndian(data + at);
        if (length > bytes.size() - at - 12) return "is cut short";
        const std::string type(bytes, at + 4, 4);
        const unsigned char* typeAndData = data + at + 4;
        if (checksums && crc32Of(typeAndData, length + 4) != bigEndian(typeAndData + length + 4))
            return "is damaged: its " + type + " chunk at byte " + std::to_string(at) +
                   " fails its checksum";
        if (type == "IEND") return {};
        at += length + 12;
    }
    return "is cut short";
}

}  // namespace

// A page cut short or damaged anywhere (by an interrupted copy, a bad disk) is refused before
// the game starts instead of failing later, when a picture on it is first decoded.
std::string pngDamage(const std::string& bytes) {
    return chunkProblem(bytes, true);
}

std::string decodePremultipliedPng(const std::string& bytes, int width, int height,
                                   std::vector<std::uint8_t>& pixels) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return "is too large to be a page";
    // The decoder makes room for a chunk's data as its length says before it reads it: a length
    // beyond the end of the file would have it allocate gigabytes for a file of kilobytes.
    if (std::string problem = chunkProblem(bytes, false); !problem.empty()) return problem;
    int w = 0, h = 0, channels = 0;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    // The size first, so that a damaged header cannot make the decoder allocate a huge picture.
    if (!stbi_info_from_memory(data, size, &w, &h, &channels))
        return std::string("cannot be read as a PNG (") + stbi_failure_reason() + ")";
    if (w != width || h != height)
        return "is " + sizeText(w, h) + " pixels, the manifest says " + sizeText(width, height);
    std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &w, &h, &channels, 4), stbi_image_free);
    if (!decoded) return std::string("cannot be read as a PNG (") + stbi_failure_reason() + ")";
    const std::size_t count = std::size_t(w) * h * 4;
    pixels.resize(count);
    const stbi_uc* in = decoded.get();
    for (std::size_t i = 0; i < count; i += 4) {
        const unsigned a = in[i + 3];
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<std::uint8_t>((in[i + c] * a + 127) / 255);
        pixels[i + 3] = static_cast<std::uint8_t>(a);
    }
    return {};
}

}  // namespace rt
