#pragma once

#include "runtime/render/GL.h"

// An offscreen framebuffer of the display's size in the GL context that is current, with
// stencil bits for masks: what the benchmarks draw the game's screens into.
class BigTarget {
  public:
    BigTarget(int width, int height) {
        glGenFramebuffers(1, &framebuffer_);
        glGenTextures(1, &colour_);
        glGenRenderbuffers(1, &stencil_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        // Mesa takes stencil alone or packed with depth, depending on the driver.
        for (GLenum format : {GLenum(GL_STENCIL_INDEX8), GLenum(GL_DEPTH24_STENCIL8_OES)}) {
            glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
            glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                      stencil_);
            if (format == GL_DEPTH24_STENCIL8_OES)
                glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                          stencil_);
            if (complete()) break;
        }
    }
    ~BigTarget() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
        glDeleteTextures(1, &colour_);
    }
    BigTarget(const BigTarget&) = delete;
    BigTarget& operator=(const BigTarget&) = delete;
    void bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_); }
    bool complete() const {
        return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }

  private:
    GLuint framebuffer_ = 0;
    GLuint colour_ = 0;
    GLuint stencil_ = 0;
};
