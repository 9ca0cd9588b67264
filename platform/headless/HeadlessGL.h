#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// An OpenGL ES 2.0 context without a display server (Mesa's surfaceless EGL platform, software
// rendering when no GPU is there) and an offscreen framebuffer that stands in for a window: a
// colour buffer of the given size with 8 stencil bits. Tests, automation and benchmarks draw
// into it and read the pixels back. Construction makes the context current and binds the
// framebuffer; it throws std::runtime_error when no context can be made.
class HeadlessGL {
  public:
    HeadlessGL(int width, int height);
    ~HeadlessGL();
    HeadlessGL(const HeadlessGL&) = delete;
    HeadlessGL& operator=(const HeadlessGL&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Gives the framebuffer a new size (its contents are lost; its GL name stays) and binds it.
    void resize(int width, int height);
    // The GL name of the offscreen framebuffer, to bind again after drawing elsewhere.
    unsigned framebuffer() const { return framebuffer_; }
    // The framebuffer's pixels as stored (premultiplied RGBA), row by row from the top.
    std::vector<std::uint8_t> readPixels() const;

  private:
    void createFramebuffer();
    void allocateStorage();
    void destroyFramebuffer();

    int width_;
    int height_;
    void* display_ = nullptr;
    void* context_ = nullptr;
    unsigned framebuffer_ = 0;
    unsigned colorBuffer_ = 0;
    unsigned stencilBuffer_ = 0;
    bool packedDepthStencil_ = false;
};

}  // namespace platform
