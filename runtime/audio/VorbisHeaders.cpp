#include "runtime/audio/VorbisHeaders.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace rt {

namespace {

constexpr std::size_t kPageHeaderBytes = 27;
// The three header packets: identification, comments, setup.
constexpr int kCommentPacket = 1;
constexpr int kSetupPacket = 2;
constexpr std::uint32_t kCodebookSync = 0x564342;

std::uint32_t readU32(const unsigned char* at) {
    return std::uint32_t(at[0]) | std::uint32_t(at[1]) << 8 | std::uint32_t(at[2]) << 16 |
           std::uint32_t(at[3]) << 24;
}

// The packet `wanted` of the stream (counted from 0), put together from the segments of its
// pages; empty when the file ends first.
std::vector<unsigned char> headerPacket(std::span<const unsigned char> file, int wanted) {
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
            if (packetIndex == wanted) {
                packet.insert(packet.end(), file.begin() + body, file.begin() + body + length);
            }
            body += length;
            // A segment shorter than 255 bytes ends its packet.
            if (length < 255 && packetIndex++ == wanted) return packet;
        }
        page = body;
    }
    return {};
}

// Reads a Vorbis packet's fields, which are packed from the lowest bit of each byte up.
class BitReader {
  public:
    BitReader(const std::vector<unsigned char>& bytes, std::size_t fromByte)
        : bytes_(bytes), bit_(fromByte * 8) {}

    // The next `count` bits (up to 32); 0 once the packet is used up, which then stays known.
    std::uint32_t read(int count) {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i) {
            if (bit_ >= bytes_.size() * 8) {
                over_ = true;
                return 0;
            }
            value |= std::uint32_t(bytes_[bit_ >> 3] >> (bit_ & 7) & 1) << i;
            ++bit_;
        }
        return value;
    }
    bool skip(std::uint64_t count) {
        if (count > bytes_.size() * 8 - std::min(bit_, bytes_.size() * 8)) over_ = true;
        if (!over_) bit_ += count;
        return !over_;
    }
    bool over() const { return over_; }

  private:
    const std::vector<unsigned char>& bytes_;
    std::size_t bit_;
    bool over_ = false;
};

int bitsToHold(std::uint32_t value) {
    int bits = 0;
    for (; value != 0; value >>= 1)
        ++bits;
    return bits;
}

// How many values a codebook of lookup type 1 holds, worked out as the decoder does, in
// floating point, turning powers of the entries' root into integers; -1 when the decoder would
// refuse the codebook. A damaged file with many dimensions makes those powers too large for an
// integer, which the decoder does not expect: such a codebook is refused here too.
std::int64_t lookupOneValues(std::uint32_t entries, std::uint32_t dimensions) {
    if (dimensions == 0) return -1;
    const double dims = dimensions;
    // In the decoder's own types: the logarithm in double of the entries as a float, taken to a
    // float and divided by the dimensions as a float, its exponential in double.
    const float logOverDims =
        static_cast<float>(std::log(double(static_cast<float>(entries)))) / float(dimensions);
    int root = static_cast<int>(std::floor(std::exp(double(logOverDims))));
    constexpr double kIntLimit = 2147483648.0;
    auto power = [dims](int base) { return std::pow(static_cast<float>(base), dims); };
    if (power(root + 1) >= kIntLimit || power(root) >= kIntLimit) return -1;
    if (static_cast<int>(std::floor(power(root + 1))) <= std::int64_t(entries)) ++root;
    if (power(root + 1) <= entries) return -1;
    if (static_cast<int>(std::floor(power(root))) > std::int64_t(entries)) return -1;
    return root;
}

// Walks one codebook of the setup header (the Vorbis I format, section 3.2.1); false when it is
// cut short or holds sizes the decoder would compute wrongly.
bool codebookIsSound(BitReader& bits) {
    if (bits.read(24) != kCodebookSync) return false;
    const std::uint32_t dimensions = bits.read(16);
    const std::uint32_t entries = bits.read(24);
    if (bits.read(1) == 0) {  // lengths entry by entry, each maybe absent
        const bool sparse = bits.read(1) != 0;
        for (std::uint32_t e = 0; e < entries && !bits.over(); ++e) {
            if (!sparse || bits.read(1) != 0) bits.read(5);
        }
    } else {  // runs of entries of each length, shortest first
        bits.read(5);
        for (std::uint32_t done = 0; done < entries && !bits.over();) {
            const std::uint32_t run = bits.read(bitsToHold(entries - done));
            if (run > entries - done) return false;
            done += run;
        }
    }
    const std::uint32_t lookup = bits.read(4);
    if (lookup == 1 || lookup == 2) {
        bits.read(32);  // the smallest value
        bits.read(32);  // the step between values
        const int valueBits = int(bits.read(4)) + 1;
        bits.read(1);
        std::uint64_t values = std::uint64_t(entries) * dimensions;
        if (lookup == 1) {
            const std::int64_t counted = lookupOneValues(entries, dimensions);
            if (counted < 0) return false;
            values = std::uint64_t(counted);
        } else if (values > 0x7fffffff) {
            return false;  // the decoder counts them in an integer
        }
        if (!bits.skip(values * std::uint64_t(valueBits))) return false;
    } else if (lookup != 0) {
        return false;
    }
    return !bits.over();
}

bool codebooksAreSound(std::span<const unsigned char> file) {
    const std::vector<unsigned char> packet = headerPacket(file, kSetupPacket);
    if (packet.size() < 8 || packet[0] != 5) return false;
    BitReader bits(packet, 7);  // packet type 5 and "vorbis"
    const std::uint32_t codebooks = bits.read(8) + 1;
    for (std::uint32_t c = 0; c < codebooks; ++c) {
        if (!codebookIsSound(bits)) return false;
    }
    return true;
}

bool commentsAreSound(std::span<const unsigned char> file) {
    const std::vector<unsigned char> packet = headerPacket(file, kCommentPacket);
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

}  // namespace

bool vorbisHeadersAreSound(std::span<const unsigned char> file) {
    return commentsAreSound(file) && codebooksAreSound(file);
}

}  // namespace rt
