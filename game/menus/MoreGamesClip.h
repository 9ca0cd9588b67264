#pragma once

#include "runtime/display/DisplayObject.h"

namespace kv {

// The more-games clip (library class `BtnMoreGames`, on the welcome screen and in its settings
// panel): a click anywhere on it opens the more-games page of the game's portal through the
// shell's link handler. A clip that is not on the shell opens nothing. The click handling
// lives as long as the clip.
void openMoreGamesOnClick(rt::DisplayObject& clip);

}  // namespace kv
