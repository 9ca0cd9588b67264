/*
 * Rewrites page files with chosen damage: the whole file is read into memory, changed there and
 * written back over the original. One way leaves checksums stale, the other two recompute them so
 * that the fault shows up only in inflating. A file that cannot be read comes back empty and ends
 * in the exception for an unsuitable file.
 */
#include "support/DamagedPng.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <zlib.h>

namespace testing_support {
namespace {

std::string readAll(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const std::string& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::size_t bigEndian(const std::string& bytes, std::size_t at) {
    std::size_t value = 0;
    // The cast to unsigned keeps bytes from 0x80 up from being sign-extended; 00 00 01 02 gives
    // 258.
    for (int i = 0; i < 4; ++i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

void damageMiddle(const std::string& file) {
    std::string bytes = readAll(file);
    if (bytes.size() < 1024) throw std::runtime_error(file + " is too small to damage");
    // Inverting changes every byte whatever it held, which a fixed value could not promise. In a
    // 2048-byte file bytes 1024 to 1087 change.
    for (std::size_t i = bytes.size() / 2; i < bytes.size() / 2 + 64; ++i)
        bytes[i] = static_cast<char>(~bytes[i]);
    writeAll(file, bytes);
}

void spoilPixelsKeepingChecksums(const std::string& file) {
    std::string bytes = readAll(file);
    // Chunks begin after the 8-byte signature.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::size_t length = bigEndian(bytes, at);
        if (bytes.compare(at + 4, 4, "IDAT") == 0 && length > 64) {
            // Past the zlib header, so that the decoder's inflater fails on the data itself.
            for (std::size_t i = at + 8 + 2; i < at + 8 + length; ++i)
                bytes[i] = static_cast<char>(0xFF);
            // A PNG chunk's CRC covers its type and data but not its length field, hence the start
            // at + 4 and the 4 extra bytes.
            uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data() + at + 4),
                              static_cast<uInt>(length + 4));
            for (int i = 0; i < 4; ++i)
                bytes[at + 8 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
            writeAll(file, bytes);
            return;
        }
        // Length, type and CRC take 12 bytes around the data: a 13-byte IHDR at 8 puts the next
        // chunk at 33.
        at += length + 12;
    }
    throw std::runtime_error(file + " has no IDAT chunk to spoil");
}

void spoilBlocksKeepingChecksum(const std::string& file) {
    constexpr std::size_t kHeader = 24;  // the mark, the size, the stream's length and CRC-32
    std::string bytes = readAll(file);
    if (bytes.size() < kHeader + 64) throw std::runtime_error(file + " is too small to spoil");
    // Past the zlib header, so that the inflater fails on the data itself.
    for (std::size_t i = kHeader + 2; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(0xFF);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(bytes.data() + kHeader),
                            static_cast<uInt>(bytes.size() - kHeader));
    // Stored lowest byte first in the header's last four bytes, unlike the PNG's CRC.
    for (int i = 0; i < 4; ++i)
        bytes[20 + i] = static_cast<char>(crc >> (8 * i));
    writeAll(file, bytes);
}

}  // namespace testing_support
