#pragma once

#include "platform/Window.h"

namespace platform {

// The largest portrait window of the stage's shape that fits in `usable` (the screen less its
// panels), with room left for the window's title bar. The scale may be fractional.
Size fitWindowSize(Size usable);

// Stage units of a point given in the coordinates of a window of `windowSize`: the stage
// covers the whole window, stretched in each direction on its own.
float toStageX(float windowX, Size windowSize);
float toStageY(float windowY, Size windowSize);

}  // namespace platform
