#pragma once

#include "runtime/display/Filters.h"

namespace rt {

// The colour-matrix filter of Flash's fl.motion.AdjustColor: brightness, contrast and
// saturation in -100..100, hue in degrees (-180..180); all 0 gives the identity.
ColorMatrix adjustColor(float brightness, float contrast, float saturation, float hue);

}  // namespace rt
