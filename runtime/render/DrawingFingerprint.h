#pragma once

#include <cstdint>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"

namespace rt::render {

// A fingerprint of everything that makes up how `object` and all it holds are drawn in its
// own space (its own position, tint and alpha leave it alone: they apply afterwards). False
// when part of it cannot be told from the tree alone, so its picture cannot be kept; a bitmap
// drawn into on the GPU can be, by its version, which each drawing into it moves on.
bool drawingFingerprint(const DisplayObject& object, std::uint64_t& fingerprint);

// The same for each part of the drawing that the visible objects marked changesEveryFrame cut
// it into (which a kept picture draws live): the part drawn before the first of them, the part
// between it and the next, and so on, one more than there are of them. Such an object counts
// for nothing but where it cuts: one coming or going at the end leaves the parts before alone.
bool partFingerprints(const DisplayObject& object, std::vector<std::uint64_t>& parts);

// The fingerprint of a frame of `stage` drawn on a drawable of `width` x `height` pixels: two
// frames with the same one show the same pixels. False when that cannot be told.
bool frameFingerprint(const Stage& stage, int width, int height, std::uint64_t& fingerprint);

// Mixes `value` into `hash` (the combining step of a 64-bit FNV-1a over whole words).
void mixInto(std::uint64_t& hash, std::uint64_t value);
void mixInto(std::uint64_t& hash, float value);

}  // namespace rt::render
