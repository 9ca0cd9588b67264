#include "runtime/audio/VorbisHeaders.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace rt {

namespace {

constexpr std::size_t kPageHeaderBytes = 27;
constexpr int kCommentPacket = 1;  // identification, comments, setup

std::uint32_t readU32(const unsigned char* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

// The second packet of the stream, put together from the segments of its pages; empty when
// the file ends first.
std::vector<unsigned char> commentPacket(std::span<const unsigned char> file) {
    std::vector<unsigned char> packet;
    int packetIndex = 0;
    for (std::size_t page = 0; page + kPageHeaderBytes <= file.size();) {
        if (std::memcmp(file.data() + page, "OggS", 4) != 0) return {};
        const std::size_t segments = file[page + 26];
        const std::size_t table = page + kPageHeaderBytes;
        if (table + segments > file.size()) return {};
        std::size_t body = table + segments;
        for (std::size_t s = 0; s < segments; ++s) {
            const std::size_t length = file[table + s];
            if (body + length > file.size()) return {};
            if (packetIndex == kCommentPacket) {
                packet.insert(packet.end(), file.begin() + body, file.begin() + body + length);
            }
            body += length;
            // A segment shorter than 255 bytes ends its packet.
            if (length < 255 && packetIndex++ == kCommentPacket) return packet;
        }
        page = body;
    }
    return {};
}

}  // namespace

bool vorbisCommentsAreSound(std::span<const unsigned char> file) {
    const std::vector<unsigned char> packet = commentPacket(file);
    std::size_t at = 7;  // packet type 3 and "vorbis"
    if (packet.size() < at + 4 || packet[0] != 3) return false;
    auto skipLengthAndText = [&] {
        if (packet.size() - at < 4) return false;
        const std::uint32_t length = readU32(packet.data() + at);
        at += 4;
        if (packet.size() - at < length) return false;
        at += length;
        return true;
    };
    if (!skipLengthAndText()) return false;  // the vendor
    if (packet.size() - at < 4) return false;
    const std::uint32_t comments = readU32(packet.data() + at);
    at += 4;
    if (comments > (packet.size() - at) / 4) return false;
    for (std::uint32_t i = 0; i < comments; ++i) {
        if (!skipLengthAndText()) return false;
    }
    return true;
}

}  // namespace rt
