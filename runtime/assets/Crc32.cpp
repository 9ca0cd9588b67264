/*
 * Computes a checksum a byte at a time with a table of 256 remainders.
 */
#include "runtime/assets/Crc32.h"

#include <array>

namespace rt {

std::uint32_t crc32Of(const unsigned char* data, std::size_t length) {
    // Built on the first call only; C++ makes that initialisation safe when several threads arrive
    // together.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < length; ++i)
        c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

}  // namespace rt
