#pragma once

#include <cstddef>
#include <span>

namespace rt {

// Whether the comment and setup headers of an OGG Vorbis stream are whole and their counts and
// sizes fit inside them. The decoder trusts those numbers: a damaged file with a huge comment
// count makes it read through a null pointer, and a codebook of very many dimensions makes it
// turn a huge power into an integer, so such files are turned away before they get there.
bool vorbisHeadersAreSound(std::span<const unsigned char> file);

}  // namespace rt
