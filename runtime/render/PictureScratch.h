#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObject.h"
#include "runtime/render/FramebufferPool.h"
#include "runtime/render/KeptPictures.h"
#include "runtime/render/RenderTargets.h"

namespace rt::render {

// A part of an object's picture: which one (-1 for the whole), where it lies on the target,
// what it is kept under, the picture kept of it (null when it must be drawn) and whether,
// without one, it is drawn into a picture (always for a blur) or straight.
struct PicturePart {
    int index = -1;
    PixelRect region;
    std::uint64_t fingerprint = 0;
    KeptPicture* kept = nullptr;
    bool intoPicture = false;
};

// The lists an object drawn through a picture of itself works with: the fingerprints of its
// parts, its live objects, its parts, and for a live object the holders between it and the
// kept one and their masks (each with whether it became a scissor). The renderer keeps one
// set for each picture drawn within another from frame to frame, so that drawing a screen
// again asks for no memory.
struct PictureScratch {
    std::vector<std::uint64_t> partPrints;
    std::vector<const DisplayObject*> live;
    std::vector<PicturePart> parts;
    std::vector<const DisplayObject*> between;
    std::vector<std::pair<const DisplayObject*, bool>> masks;
};

}  // namespace rt::render
