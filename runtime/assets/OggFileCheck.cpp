/*
 * Checks an Ogg file page by page without decoding it. oggFileProblem reads the file and hands its
 * bytes to oggBytesProblem, which steps from page to page: the header and segment table give a
 * page's size, its checksum is compared, and the walk ends at the page flagged as last. The first
 * problem found is returned.
 */
#include "runtime/assets/OggFileCheck.h"

#include <algorithm>
#include <array>

#include "runtime/assets/FileBytes.h"

namespace rt {
namespace {

constexpr std::size_t kPageHeader = 27;  // "OggS" to the segment count
constexpr std::size_t kChecksumAt = 22;
constexpr std::uint8_t kLastPage = 0x04;

// Ogg's page checksum: CRC-32 with the polynomial 0x04C11DB7, most significant bit first, no
// reflection and no final inversion, over the page with its checksum field as zeros.
std::uint32_t oggCrc(const std::uint8_t* bytes, std::size_t size) {
    // Built once, on the first call. Entry i is what eight shifts make of i in the top byte: for i
    // = 1, seven give 0x80000000 and the eighth 0x04C11DB7.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i)
        crc = (crc << 8) ^ table[((crc >> 24) ^ bytes[i]) & 0xFF];
    return crc;
}

std::uint32_t littleEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}

// `at` must not exceed the size, or the unsigned subtraction would wrap; the walk keeps to that by
// stepping only over pages that fit.
bool isPageStart(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes.size() - at >= 4 && bytes[at] == 'O' && bytes[at + 1] == 'g' &&
           bytes[at + 2] == 'g' && bytes[at + 3] == 'S';
}

}  // namespace

std::string oggFileProblem(const std::string& path) {
    std::string text;
    if (!readWholeFile(path, text)) return "missing or cannot be read";
    return oggBytesProblem({text.begin(), text.end()});
}

std::string oggBytesProblem(std::vector<std::uint8_t> bytes) {
    if (!isPageStart(bytes, 0)) return "is not an Ogg file";
    std::size_t at = 0;
    for (int page = 1;; ++page) {
        if (at == bytes.size()) return "is cut short";
        if (!isPageStart(bytes, at))
            return "is damaged: page " + std::to_string(page) + " does not begin where it should";
        if (bytes.size() - at < kPageHeader) return "is cut short";
        const std::size_t segments = bytes[at + kPageHeader - 1];
        if (bytes.size() - at < kPageHeader + segments) return "is cut short";
        // Each table entry is a segment's length: entries 255 and 10 make a body of 265 bytes and
        // a page of 27 + 2 + 265 = 294.
        std::size_t body = 0;
        for (std::size_t s = 0; s < segments; ++s)
            body += bytes[at + kPageHeader + s];
        const std::size_t size = kPageHeader + segments + body;
        if (bytes.size() - at < size) return "is cut short";
        const std::uint32_t stored = littleEndian32(&bytes[at + kChecksumAt]);
        // The checksum is taken with zeros in this field, so the stored value is read first and
        // then cleared in the function's own copy.
        std::fill_n(&bytes[at + kChecksumAt], 4, 0);
        if (oggCrc(&bytes[at], size) != stored)
            return "is damaged: page " + std::to_string(page) + " fails its checksum";
        const bool last = bytes[at + 5] & kLastPage;
        at += size;
        if (last) return {};
    }
}

}  // namespace rt
