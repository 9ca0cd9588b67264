#pragma once

#include <functional>

namespace platform {

// Calls `step` once for each animation frame of the page, from the browser's own loop, until
// it returns false, and then tells the page (Module.onGameEnded). Returns at once: the page
// lives on after the program's main() has ended.
void runEveryAnimationFrame(std::function<bool()> step);

}  // namespace platform
