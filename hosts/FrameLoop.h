#pragma once

#include "hosts/FrameChanges.h"
#include "platform/Window.h"

namespace platform {
class Services;
}

namespace rt {

class AppCore;
class Renderer;

// The life of the app in a window, one pass at a time: the desktop calls step() in a loop, the
// browser once for each animation frame. Logical frames run at the frame rate, tweens and
// drawing at the display's refresh.
class FrameLoop {
  public:
    FrameLoop(AppCore& core, platform::Window& window, Renderer& renderer,
              platform::Services& services);

    // Hands the window's events to the stage, runs the logical frames that are due, moves the
    // clock on and draws, unless the frame would show what the window shows already. False once the
    // window was closed or the app asked to end; the window then stays as it was.
    bool step();

  private:
    AppCore& core_;
    platform::Window& window_;
    Renderer& renderer_;
    platform::Services& services_;
    FrameChanges changes_;
    bool closed_ = false;
    double lastMs_;
    double owedSeconds_ = 0;
};

}  // namespace rt
