#pragma once

#include <memory>
#include <string>

#include "platform/Window.h"

namespace platform {

// The page's canvas as the game's window, through Emscripten's HTML5 API: a WebGL 1 context
// (the GLES2 renderer draws on it unchanged), touches and the mouse on the canvas, Escape, the
// tab going to the background and back, the page resizing. The canvas's pixels follow its
// size on the page times the device's pixel ratio, so the stage is crisp on every screen.
// The phone's Back gesture arrives as the Back key: the page keeps a history entry of its own
// that Back takes away and the window puts back. Null when the page has no such canvas or
// the browser no WebGL.
std::unique_ptr<Window> createWebWindow(const std::string& canvasSelector);

}  // namespace platform
