/*
 * Turns the browser's callbacks into the game's events. A callback works out stage coordinates or
 * a change of state and queues a closure; pollEvents later runs the queue against the game's sink,
 * so the game is never entered from inside a browser callback. The page's size feeds both the
 * canvas's pixels and the mapping of pointers to the stage, and must be known before the first
 * pointer arrives. The window owns the GL context it is given.
 */
#include "platform/web/WebWindow.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/input/FingerIds.h"
#include "platform/web/PageFunctions.h"

namespace platform {

namespace {

// Touch moves and releases are passed on only for a non-zero finger id, which leaves 0 to the
// mouse.
constexpr int kMousePointer = 0;

class WebWindow final : public Window {
  public:
    WebWindow(std::string canvas, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
        : canvas_(std::move(canvas)), context_(context) {
        // Measured before listening, so that the first pointer event is already mapped with the
        // canvas's real size.
        fitCanvas();
        listen();
        kv_trap_back_gesture();
    }

    ~WebWindow() override {
        // The callbacks hold a bare pointer to this window, so they must be gone before it is.
        // This removes every listener registered through Emscripten's HTML5 API, not just this
        // window's.
        emscripten_html5_remove_all_event_listeners();
        emscripten_webgl_destroy_context(context_);
    }

    Size drawableSize() const override { return drawable_; }

    // The browser shows what was drawn when the animation frame ends.
    void swap() override {}

    // Hands over what has gathered since the last call, in order of arrival. Back presses are
    // counted by the page rather than queued here, so they come after the other events, one
    // backKey for each.
    void pollEvents(EventSink& sink) override {
        for (auto& event : pending_)
            event(sink);
        pending_.clear();
        for (int presses = kv_take_back_presses(); presses > 0; --presses)
            sink.backKey();
    }

    void setCursor(Cursor cursor) override {
        // The page is called only when the cursor changes, so this may be called every frame.
        if (cursor == cursor_) return;
        cursor_ = cursor;
        kv_show_hand_cursor(canvas_.c_str(), cursor == Cursor::Hand);
    }

  private:
    // Sizes the canvas's pixels to its place on the page at the device's pixel ratio.
    void fitCanvas() {
        double cssWidth = 0;
        double cssHeight = 0;
        emscripten_get_element_css_size(canvas_.c_str(), &cssWidth, &cssHeight);
        const double ratio = emscripten_get_device_pixel_ratio();
        // A canvas without a size on the page counts as having the stage's size, which also keeps
        // stageX and stageY from dividing by zero. css_ is set before the early return below
        // because it can change while the pixels do not: 800 CSS pixels at ratio 1 and 400 at
        // ratio 2 both give 800 pixels, yet pointers map differently.
        css_ = {cssWidth > 0 ? cssWidth : kStageWidth, cssHeight > 0 ? cssHeight : kStageHeight};
        Size pixels{static_cast<int>(std::lround(css_.width * ratio)),
                    static_cast<int>(std::lround(css_.height * ratio))};
        // Setting a canvas's size clears it even when the size is the same, so an unchanged size
        // is left alone and no resized event is sent.
        if (pixels.width == drawable_.width && pixels.height == drawable_.height) return;
        emscripten_set_canvas_element_size(canvas_.c_str(), pixels.width, pixels.height);
        drawable_ = pixels;
        queue([pixels](EventSink& sink) { sink.resized(pixels.width, pixels.height); });
    }

    // A point on the canvas, in CSS pixels, on the stage: the stage fills the whole canvas.
    float stageX(long x) const { return static_cast<float>(x * kStageWidth / css_.width); }
    // On a canvas 600 CSS pixels high, y 150 gives a quarter of kStageHeight.
    float stageY(long y) const { return static_cast<float>(y * kStageHeight / css_.height); }

    // Closures must capture values, not the browser's event, which is valid only during its
    // callback.
    void queue(std::function<void(EventSink&)> event) { pending_.push_back(std::move(event)); }

    // Each callback gets this window as its user data, so the window must stay where it is until
    // its destructor removes them.
    void listen() {
        const char* canvas = canvas_.c_str();
        emscripten_set_touchstart_callback(canvas, this, true, onTouch);
        emscripten_set_touchmove_callback(canvas, this, true, onTouch);
        emscripten_set_touchend_callback(canvas, this, true, onTouch);
        emscripten_set_touchcancel_callback(canvas, this, true, onTouch);
        emscripten_set_mousedown_callback(canvas, this, true, onMouse);
        emscripten_set_mousemove_callback(canvas, this, true, onMouse);
        // A button let go outside the canvas still ends the press.
        emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onMouse);
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onKey);
        emscripten_set_visibilitychange_callback(this, true, onVisibility);
        emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true, onResize);
    }

    static EM_BOOL onTouch(int type, const EmscriptenTouchEvent* event, void* self) {
        auto& window = *static_cast<WebWindow*>(self);
        for (int i = 0; i < event->numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event->touches[i];
            // The event lists the other fingers on the screen too. Without this test a second
            // finger landing would press the first one again.
            if (!touch.isChanged) continue;
            window.touch(type, touch);
        }
        // Handled here: no scrolling, zooming or mouse events made up from the touch.
        return EM_TRUE;
    }

    void touch(int type, const EmscriptenTouchPoint& touch) {
        const float x = stageX(touch.targetX);
        const float y = stageY(touch.targetY);
        // A touch keeps the id given at its press until its release. Moves and releases of a
        // finger with no known press find 0 and are dropped; an end and a cancel both count as a
        // release.
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            const int id = fingers_.press(touch.identifier);
            queue([x, y, id](EventSink& sink) { sink.pointerDown(x, y, id); });
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            if (const int id = fingers_.find(touch.identifier))
                queue([x, y, id](EventSink& sink) { sink.pointerMove(x, y, id); });
        } else if (const int id = fingers_.release(touch.identifier)) {
            queue([x, y, id](EventSink& sink) { sink.pointerUp(x, y, id); });
        }
    }

    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self) {
        auto& window = *static_cast<WebWindow*>(self);
        const float x = window.stageX(event->targetX);
        const float y = window.stageY(event->targetY);
        // Moves are reported with or without a button held, and are left to the browser as well.
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            window.queue([x, y](EventSink& sink) { sink.pointerMove(x, y, kMousePointer); });
            return EM_FALSE;
        }
        // Only the main button presses; the others keep their meaning in the browser.
        if (event->button != 0) return EM_FALSE;
        if (type == EMSCRIPTEN_EVENT_MOUSEDOWN) {
            window.mouseDown_ = true;
            window.queue([x, y](EventSink& sink) { sink.pointerDown(x, y, kMousePointer); });
        } else if (window.mouseDown_) {
            window.mouseDown_ = false;
            window.queue([x, y](EventSink& sink) { sink.pointerUp(x, y, kMousePointer); });
        }
        return EM_TRUE;
    }

    static EM_BOOL onKey(int, const EmscriptenKeyboardEvent* event, void* self) {
        // Holding Escape down gives one backKey, not a stream of them; other keys stay with the
        // browser.
        if (event->repeat || std::string(event->key) != "Escape") return EM_FALSE;
        static_cast<WebWindow*>(self)->queue([](EventSink& sink) { sink.backKey(); });
        return EM_TRUE;
    }

    static EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
        auto& window = *static_cast<WebWindow*>(self);
        const bool active = !event->hidden;
        // Only real changes are passed on, so activated and deactivated strictly alternate,
        // starting with deactivated since active_ begins true.
        if (active == window.active_) return EM_FALSE;
        window.active_ = active;
        window.queue([active](EventSink& sink) {
            if (active) {
                sink.activated();
            } else {
                sink.deactivated();
            }
        });
        return EM_FALSE;
    }

    static EM_BOOL onResize(int, const EmscriptenUiEvent*, void* self) {
        static_cast<WebWindow*>(self)->fitCanvas();
        return EM_FALSE;
    }

    struct CssSize {
        double width;
        double height;
    };

    const std::string canvas_;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context_;
    Size drawable_;
    // Neither side may be zero: the pointer mapping divides by them.
    CssSize css_{kStageWidth, kStageHeight};
    std::vector<std::function<void(EventSink&)>> pending_;
    FingerIds fingers_;
    bool mouseDown_ = false;
    bool active_ = true;
    Cursor cursor_ = Cursor::Arrow;
};

}  // namespace

// The context comes first, as its failure is what makes the result null. Once made it belongs to
// the window, whose destructor destroys it.
std::unique_ptr<Window> createWebWindow(const std::string& canvasSelector) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    // An opaque canvas: alpha left in the drawing does not let the page show through.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.majorVersion = 1;
    attributes.minorVersion = 0;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(canvasSelector.c_str(), &attributes);
    if (context <= 0) return nullptr;
    emscripten_webgl_make_context_current(context);
    return std::make_unique<WebWindow>(canvasSelector, context);
}

}  // namespace platform
