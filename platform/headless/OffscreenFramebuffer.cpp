#include "platform/headless/OffscreenFramebuffer.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "platform/headless/ExtensionList.h"

namespace platform {

// The framebuffer keeps its GL name for as long as it lives, so a renderer made for it keeps
// drawing into it after a resize.
OffscreenFramebuffer::OffscreenFramebuffer(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &colorBuffer_);
    glBindTexture(GL_TEXTURE_2D, colorBuffer_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenRenderbuffers(1, &stencilBuffer_);
    glGenFramebuffers(1, &framebuffer_);
    // Packed depth and stencil is what most drivers (and Mesa) render into; a plain 8-bit
    // stencil buffer otherwise (WebGL has one).
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    packedDepthStencil_ = hasExtension(extensions, "GL_OES_packed_depth_stencil");
    allocateStorage();
}

OffscreenFramebuffer::~OffscreenFramebuffer() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &stencilBuffer_);
    glDeleteTextures(1, &colorBuffer_);
}

void OffscreenFramebuffer::resize(int width, int height) {
    width_ = width;
    height_ = height;
    allocateStorage();
}

void OffscreenFramebuffer::allocateStorage() {
    // A texture as the colour buffer: RGBA8 storage is core in GLES2 that way.
    glBindTexture(GL_TEXTURE_2D, colorBuffer_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
    glRenderbufferStorage(GL_RENDERBUFFER,
                          packedDepthStencil_ ? GL_DEPTH24_STENCIL8_OES : GL_STENCIL_INDEX8, width_,
                          height_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorBuffer_, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                              stencilBuffer_);
    if (packedDepthStencil_)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                  stencilBuffer_);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("headless GL: the offscreen framebuffer is incomplete");
    glViewport(0, 0, width_, height_);
}

std::vector<std::uint8_t> OffscreenFramebuffer::readPixels() const {
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(width_) * height_ * 4);
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    // GL counts rows from the bottom; pictures count them from the top.
    std::vector<std::uint8_t> topDown(bottomUp.size());
    std::size_t row = static_cast<std::size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(&topDown[y * row], &bottomUp[(height_ - 1 - y) * row], row);
    return topDown;
}

}  // namespace platform
