#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// A framebuffer object that stands in for a window in the GL context that is current when it
// is made: a colour buffer of the given size with 8 stencil bits. Making it binds it; it
// throws std::runtime_error when GL cannot complete it.
class OffscreenFramebuffer {
  public:
    OffscreenFramebuffer(int width, int height);
    ~OffscreenFramebuffer();
    OffscreenFramebuffer(const OffscreenFramebuffer&) = delete;
    OffscreenFramebuffer& operator=(const OffscreenFramebuffer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Gives the framebuffer a new size (its contents are lost; its GL name stays) and binds it.
    void resize(int width, int height);
    // The GL name, to bind again after drawing elsewhere.
    unsigned name() const { return framebuffer_; }
    // The pixels as stored (premultiplied RGBA), row by row from the top.
    std::vector<std::uint8_t> readPixels() const;

  private:
    void allocateStorage();

    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned colorBuffer_ = 0;
    unsigned stencilBuffer_ = 0;
    bool packedDepthStencil_ = false;
};

}  // namespace platform
