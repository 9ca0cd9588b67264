#pragma once

#include <cstdint>

#include "runtime/display/DisplayObject.h"

namespace rt::render {

// A fingerprint of everything that makes up how `object` and all it holds are drawn in its
// own space (its own position, tint and alpha leave it alone: they apply afterwards). False
// when part of it cannot be told from the tree alone, so its picture cannot be kept; a bitmap
// drawn into on the GPU can be, by its version, which each drawing into it moves on. With
// `leaveOutLive`, objects that change every frame count only as there or not: a kept picture
// draws them live.
bool drawingFingerprint(const DisplayObject& object, std::uint64_t& fingerprint,
                        bool leaveOutLive = false);

// Mixes `value` into `hash` (the combining step of a 64-bit FNV-1a over whole words).
void mixInto(std::uint64_t& hash, std::uint64_t value);
void mixInto(std::uint64_t& hash, float value);

}  // namespace rt::render
