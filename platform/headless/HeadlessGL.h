#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/headless/HeadlessContext.h"
#include "platform/headless/OffscreenFramebuffer.h"

namespace platform {

// An OpenGL ES 2.0 context without a window and an offscreen framebuffer that stands in for
// one: a colour buffer of the given size with 8 stencil bits. Tests, automation and benchmarks
// draw into it and read the pixels back. The context is the platform's (HeadlessContext).
// Construction makes the context current and binds the framebuffer; it throws
// std::runtime_error when no context can be made.
class HeadlessGL {
  public:
    HeadlessGL(int width, int height);
    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    int width() const { return framebuffer_->width(); }
    int height() const { return framebuffer_->height(); }
    // Gives the framebuffer a new size (its contents are lost; its GL name stays) and binds it.
    void resize(int width, int height) { framebuffer_->resize(width, height); }
    // The GL name of the offscreen framebuffer, to bind again after drawing elsewhere.
    unsigned framebuffer() const { return framebuffer_->name(); }
    // The framebuffer's pixels as stored (premultiplied RGBA), row by row from the top.
    std::vector<std::uint8_t> readPixels() const { return framebuffer_->readPixels(); }

  private:
    std::unique_ptr<HeadlessContext> context_;
    std::unique_ptr<OffscreenFramebuffer> framebuffer_;
};

}  // namespace platform
