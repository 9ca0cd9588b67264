#pragma once

#include "runtime/display/DisplayObject.h"

namespace kv {

// The more-games clip of the welcome screen's settings panel (library class `BtnMoreGames`): a
// click anywhere on it opens the more-games page of the game's portal through the shell's link
// handler. A clip that is not on the shell opens nothing. The click handling
// lives as long as the clip.
void openMoreGamesOnClick(rt::DisplayObject& clip);

}  // namespace kv
