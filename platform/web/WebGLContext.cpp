// The headless GL context in a browser: a WebGL 1 context on the page's canvas. Runs without a
// window draw into their offscreen framebuffer, so the canvas shows nothing of them.
#include <emscripten/html5.h>

#include <stdexcept>

#include "platform/headless/HeadlessContext.h"

namespace platform {

namespace {

class WebGLContext final : public HeadlessContext {
  public:
    WebGLContext() {
        EmscriptenWebGLContextAttributes attributes;
        emscripten_webgl_init_context_attributes(&attributes);
        attributes.depth = EM_FALSE;
        attributes.antialias = EM_FALSE;
        attributes.majorVersion = 1;
        attributes.minorVersion = 0;
        handle_ = emscripten_webgl_create_context("#canvas", &attributes);
        if (handle_ <= 0) throw std::runtime_error("headless GL: this browser has no WebGL");
        emscripten_webgl_make_context_current(handle_);
    }
    ~WebGLContext() override { emscripten_webgl_destroy_context(handle_); }

  private:
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE handle_ = 0;
};

}  // namespace

std::unique_ptr<HeadlessContext> makeHeadlessContext() {
    return std::make_unique<WebGLContext>();
}

}  // namespace platform
