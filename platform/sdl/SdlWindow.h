#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/Window.h"

namespace platform {

struct WindowOptions {
    std::string title = "Kivaro";
    // The window's size in screen points; zero picks the largest portrait window that fits
    // the screen.
    Size size;
    // Called with the size chosen, before the window and its GL context are made (the longest
    // part of opening it), so that the caller can start other work beside it.
    std::function<void(Size)> sizeChosen;
};

// Opens the game's window through SDL2 with its OpenGL ES 2.0 context made current. Null when
// there is no display or no such context can be made.
std::unique_ptr<Window> createSdlWindow(const WindowOptions& options = {});

}  // namespace platform
