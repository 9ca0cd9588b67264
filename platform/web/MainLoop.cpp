#include "platform/web/MainLoop.h"

#include <emscripten/emscripten.h>

#include <utility>

#include "platform/web/PageFunctions.h"

namespace platform {

namespace {

void callStep(void* step) {
    if ((*static_cast<std::function<bool()>*>(step))()) return;
    emscripten_cancel_main_loop();
    // The page decides what follows: it starts the game afresh.
    kv_game_ended();
}

}  // namespace

void runEveryAnimationFrame(std::function<bool()> step) {
    // Kept for as long as the page shows the game.
    auto* kept = new std::function<bool()>(std::move(step));
    emscripten_set_main_loop_arg(callStep, kept, 0, false);
}

}  // namespace platform
