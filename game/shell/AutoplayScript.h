#pragma once

#include <string>

namespace kv {

// One whole game, played as a child would: the welcome screen, the board, the police level
// with a few picks and Random, Done, a signature in two colours, Next, the celebration with a
// photo, Replay, and home again. Each step checks that the game got there, so a run that
// breaks off names the step it did not reach.
const std::string& autoplayScript();

}  // namespace kv
