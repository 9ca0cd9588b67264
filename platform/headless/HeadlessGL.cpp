#include "platform/headless/HeadlessGL.h"

namespace platform {

HeadlessGL::HeadlessGL(int width, int height)
    : context_(makeHeadlessContext()),
      framebuffer_(std::make_unique<OffscreenFramebuffer>(width, height)) {}

// The framebuffer goes while its context is still there.
HeadlessGL::~HeadlessGL() {
    framebuffer_.reset();
    context_.reset();
}

}  // namespace platform
