#pragma once

namespace platform {

// The logical stage every window shows, in stage units.
inline constexpr int kStageWidth = 480;
inline constexpr int kStageHeight = 800;

// Receives what happens to the window. Pointer positions are already in stage units: the
// stage is stretched to the whole drawable in both directions (exact fit). The mouse is
// pointer 0; each finger on a touch screen has its own id from 1 up while it is down.
class EventSink {
  public:
    virtual ~EventSink() = default;

    virtual void pointerDown(float stageX, float stageY, int pointerId) = 0;
    virtual void pointerMove(float stageX, float stageY, int pointerId) = 0;
    virtual void pointerUp(float stageX, float stageY, int pointerId) = 0;
    // The device's Back key (Escape on a desktop); the system's own action is suppressed.
    virtual void backKey() = 0;
    // The app came to the front / went to the background (focus, minimising, the phone's
    // app switcher). Each change is reported once.
    virtual void activated() = 0;
    virtual void deactivated() = 0;
    // The drawable changed size, in pixels.
    virtual void resized(int drawableWidth, int drawableHeight) = 0;
    // What the window showed may be lost (it was uncovered): it must be drawn again.
    virtual void exposed() {}
    // The user or the system asks the app to end.
    virtual void quit() = 0;
};

struct Size {
    int width = 0;
    int height = 0;
};

// The mouse pointer's look: the arrow, or the hand over something that opens or switches.
enum class Cursor { Arrow, Hand };

// A portrait window with an OpenGL ES 2.0 context (8 stencil bits, vsync), current on the
// thread that made it.
class Window {
  public:
    virtual ~Window() = default;

    // The size of the GL drawable in pixels (larger than the window on high-density screens).
    virtual Size drawableSize() const = 0;
    // Shows the frame just drawn.
    virtual void swap() = 0;
    // How many times a second the display shows a new frame; 0 where it is not known.
    virtual double refreshHz() const { return 0; }
    // Hands every pending event to `sink`, in order, and returns.
    virtual void pollEvents(EventSink& sink) = 0;
    // Shows `cursor` while the mouse is over the window (nothing on a touch screen).
    virtual void setCursor(Cursor cursor) = 0;
};

}  // namespace platform
