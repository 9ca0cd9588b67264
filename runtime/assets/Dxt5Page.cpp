/*
 * Checks and unpacks atlas pages stored as a short header followed by one zlib stream of DXT5
 * blocks. Both public functions start with streamOf, which compares the header with the size the
 * caller expects and finds the stream. dxt5PageDamage then checks the stream's checksum without
 * unpacking it, while readDxt5Page unpacks it. Problems are worded to follow the file's name.
 */
#include "runtime/assets/Dxt5Page.h"

#include <algorithm>
#include <limits>

#include <stb/stb_image.h>

#include "runtime/assets/Crc32.h"

namespace rt {
namespace {

// Gives the same number on any machine: bytes 0, 4, 0, 0 make 1024. Each byte is widened first, so
// the shift by 24 cannot overflow an int.
std::uint32_t littleEndian(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

std::string sizeText(std::uint32_t w, std::uint32_t h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

// The zlib stream of a page file whose header is sound, or what is wrong with the header.
struct Stream {
    // Points into the caller's bytes, so it is valid only while they live; it stays null when
    // there is a problem.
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
    // Must come before the header's fields are read, and keeps the subtraction for `rest` from
    // wrapping below zero.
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
    // Width and height equal the header's by now, so this covers both. A side of 1022 is refused,
    // as 1022 % 4 is 2.
    if (width <= 0 || height <= 0 || width % 4 || height % 4) {
        stream.problem = "is " + sizeText(w, h) + " pixels, not a whole number of blocks";
        return stream;
    }
    stream.length = littleEndian(data + 16);
    stream.crc = littleEndian(data + 20);
    const std::size_t rest = bytes.size() - kDxt5PageHeaderSize;
    // The stream must end exactly where the file does.
    if (stream.length > rest)
        stream.problem = "is cut short";
    else if (stream.length < rest)
        stream.problem =
            "is damaged: " + std::to_string(rest - stream.length) + " bytes follow its blocks";
    else
        stream.data = data + kDxt5PageHeaderSize;
    return stream;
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
    // The decoder takes its lengths as int, so larger sizes must be refused before the casts
    // below.
    if (stream.length > std::size_t(std::numeric_limits<int>::max()) ||
        size > std::size_t(std::numeric_limits<int>::max()))
        return "is too large to be a page";
    blocks.resize(size);
    // The blocks fill the room made for them exactly: a stream that makes more or fewer bytes
    // is not this page.
    const int made =
        stbi_zlib_decode_buffer(reinterpret_cast<char*>(blocks.data()), int(size),
                                reinterpret_cast<const char*>(stream.data), int(stream.length));
    // The decoder gives -1 when it fails, which no size matches. The blocks are emptied so that no
    // half-filled page is left to the caller.
    if (made != int(size)) {
        blocks.clear();
        return "cannot be read as DXT5 blocks (the stream does not hold " +
               sizeText(width, height) + " pixels)";
    }
    return {};
}

}  // namespace rt
