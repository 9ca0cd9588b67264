#include "platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/sdl/SdlEventTranslator.h"
#include "platform/sdl/WindowFit.h"

namespace platform {

namespace {

// Hints that must be set before SDL starts its video.
void setStartHints() {
    // The Back key of Android reaches the game instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    // A mouse stays a mouse; touches arrive as fingers only.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The screen may sleep until the game asks to keep it awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

void requestGlesContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

Size chooseWindowSize(const WindowOptions& options) {
    if (options.size.width > 0 && options.size.height > 0) return options.size;
    SDL_Rect usable{0, 0, kStageWidth, kStageHeight};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {kStageWidth, kStageHeight};
    return fitWindowSize({usable.w, usable.h});
}

// Lets SDL's video go, and all of SDL once nothing else of it is in use.
void stopVideo() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

class SdlWindow final : public Window {
  public:
    SdlWindow(SDL_Window* window, SDL_GLContext context) : window_(window), context_(context) {
        updateWindowSize();
    }

    ~SdlWindow() override {
        if (hand_) SDL_FreeCursor(hand_);
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        stopVideo();
    }

    Size drawableSize() const override {
        Size size;
        SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
        return size;
    }

    void swap() override { SDL_GL_SwapWindow(window_); }

    double refreshHz() const override {
        SDL_DisplayMode mode;
        if (SDL_GetWindowDisplayMode(window_, &mode) != 0) return 0;
        return mode.refresh_rate;
    }

    void pollEvents(EventSink& sink) override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT &&
                event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                updateWindowSize();
                const Size drawable = drawableSize();
                sink.resized(drawable.width, drawable.height);
            } else if (event.type == SDL_WINDOWEVENT &&
                       event.window.event == SDL_WINDOWEVENT_EXPOSED) {
                sink.exposed();
            } else {
                translator_.translate(event, sink);
            }
        }
    }

    void setCursor(Cursor cursor) override {
        if (cursor == cursor_) return;
        cursor_ = cursor;
        if (cursor == Cursor::Hand && !hand_)
            hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        // Without a hand cursor of the system's, the arrow stays.
        SDL_SetCursor(cursor == Cursor::Hand && hand_ ? hand_ : SDL_GetDefaultCursor());
    }

  private:
    void updateWindowSize() {
        Size points;
        SDL_GetWindowSize(window_, &points.width, &points.height);
        translator_.setWindowSize(points);
    }

    SDL_Window* window_;
    SDL_GLContext context_;
    SdlEventTranslator translator_;
    SDL_Cursor* hand_ = nullptr;
    Cursor cursor_ = Cursor::Arrow;
};

// Without a display SDL falls back to drivers that show nothing; the game would then run
// unseen for ever. Those count only when asked for by name.
bool onARealScreen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    std::string name = driver;
    if (name != "offscreen" && name != "dummy" && name != "evdev") return true;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}

}  // namespace

std::unique_ptr<Window> createSdlWindow(const WindowOptions& options) {
    setStartHints();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    if (!onARealScreen()) {
        stopVideo();
        return nullptr;
    }
    requestGlesContext();
    const Size size = chooseWindowSize(options);
    if (options.sizeChosen) options.sizeChosen(size);
    SDL_Window* window = SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
        size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        if (window) SDL_DestroyWindow(window);
        stopVideo();
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    return std::make_unique<SdlWindow>(window, context);
}

}  // namespace platform
