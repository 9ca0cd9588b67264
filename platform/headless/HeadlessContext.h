#pragma once

#include <memory>

namespace platform {

// A GL context without a window, current from its making to its end: Mesa's surfaceless EGL on
// the desktop (software rendering when no GPU is there), a WebGL 1 context on the page's canvas
// in a browser. Each platform makes its own.
class HeadlessContext {
  public:
    virtual ~HeadlessContext() = default;
};

// Throws std::runtime_error when no context can be made.
std::unique_ptr<HeadlessContext> makeHeadlessContext();

}  // namespace platform
