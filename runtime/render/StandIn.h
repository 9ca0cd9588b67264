#pragma once

#include "runtime/display/Stage.h"
#include "runtime/display/Texture.h"

namespace rt::render {

// Whether all `stage` draws is one bitmap of `picture`, laid over the whole stage one stage
// unit to a unit, at full colour: everything else it holds hidden, a mask, or holding nothing
// that draws.
bool showsOnlyPicture(const Stage& stage, const TextureSource& picture);

}  // namespace rt::render
