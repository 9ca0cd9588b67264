// The headless GL context on the desktop: Mesa's surfaceless EGL platform.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <stdexcept>

#include "platform/headless/ExtensionList.h"
#include "platform/headless/HeadlessContext.h"

namespace platform {
namespace {

// The surfaceless platform needs no X or Wayland server; without it, the default display.
EGLDisplay openDisplay() {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
            eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay display =
                getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (display != EGL_NO_DISPLAY) return display;
        }
    }
    return eglGetDisplay(EGL_DEFAULT_DISPLAY);
}

[[noreturn]] void fail(const char* what) {
    char message[128];
    std::snprintf(message, sizeof message, "headless GL: %s (EGL error 0x%04X)", what,
                  static_cast<unsigned>(eglGetError()));
    throw std::runtime_error(message);
}

// An EGL display and a context on it, current from construction to destruction.
class EglContext final : public HeadlessContext {
  public:
    EglContext() {
        display_ = openDisplay();
        EGLint major = 0, minor = 0;
        if (display_ == EGL_NO_DISPLAY || !eglInitialize(display_, &major, &minor))
            fail("no display");
        if (!eglBindAPI(EGL_OPENGL_ES_API)) fail("no OpenGL ES");
        // The context draws into its own framebuffer object; pbuffer configs are the ones
        // every platform, surfaceless too, offers without a window.
        const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE,
                                           EGL_OPENGL_ES2_BIT, EGL_NONE};
        EGLConfig config = nullptr;
        EGLint count = 0;
        if (!eglChooseConfig(display_, configAttributes, &config, 1, &count) || count == 0)
            fail("no GLES2 config");
        const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, contextAttributes);
        if (context_ == EGL_NO_CONTEXT) fail("no context");
        if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
            fail("cannot make the context current");
    }
    ~EglContext() override {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroyContext(display_, context_);
        eglTerminate(display_);
    }

  private:
    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
};

}  // namespace

std::unique_ptr<HeadlessContext> makeHeadlessContext() {
    return std::make_unique<EglContext>();
}

}  // namespace platform
