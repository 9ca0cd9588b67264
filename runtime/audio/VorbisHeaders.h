#pragma once

#include <cstddef>
#include <span>

namespace rt {

// Whether the comment header of an OGG Vorbis stream is whole and its counts and lengths fit
// inside it. The decoder trusts those numbers: a damaged file with a huge comment count makes
// it read through a null pointer, so such a file is turned away before it gets there.
bool vorbisCommentsAreSound(std::span<const unsigned char> file);

}  // namespace rt
