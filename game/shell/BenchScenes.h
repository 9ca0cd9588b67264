#pragma once

#include <map>
#include <string>

#include "runtime/core/AppDefinition.h"

namespace kv {

// The police look as a finished game leaves it, signature included: what the celebration
// screen shows when it opens without a game before it.
void finishPoliceLook();

// The scenes the game opens at once for timing its frames, by name:
// - celebration: the celebration screen with a finished look and a shower that never fades,
//   so that it reaches its steady state of about 900 live pieces;
// - shower: the same shower with the rest of the screen hidden.
// Both report the shower's live pieces.
std::map<std::string, rt::BenchScene> benchScenes();

}  // namespace kv
