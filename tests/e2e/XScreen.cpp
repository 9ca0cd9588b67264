/*
 * Finds a window by title on an X display, copies its pixels off the screen and sends it made-up
 * key and mouse events. findWindow comes first: its ScreenWindow carries the id that the events
 * are sent to and the position that grab and click reckon with. That is a snapshot, so a window
 * that moves afterwards has to be looked up again. The methods share one connection, opened by the
 * constructor and closed by the destructor.
 */
#include "e2e/XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <stdexcept>

namespace e2e {

namespace {

// A window that goes away while it is looked at is an error of the X protocol; by default that
// ends the program, here it only makes the question fail.
int ignoreError(Display*, XErrorEvent*) {
    return 0;
}

std::string titleOf(Display* display, Window window) {
    char* name = nullptr;
    if (!XFetchName(display, window, &name) || !name) return "";
    std::string title = name;
    XFree(name);
    return title;
}

}  // namespace

XScreen::XScreen(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
    if (!display_) throw std::runtime_error("cannot reach the X display " + display);
    // The handler holds for the whole process, not just this connection. With it, a request about
    // a vanished window returns failure, which the code below tests for.
    XSetErrorHandler(ignoreError);
}

XScreen::~XScreen() {
    XCloseDisplay(display_);
}

std::optional<ScreenWindow> XScreen::findWindow(const std::string& title) {
    Window root = DefaultRootWindow(display_);
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return std::nullopt;
    std::optional<ScreenWindow> found;
    for (unsigned i = 0; i < count && !found; ++i) {
        XWindowAttributes a;
        // Only direct children of the root are tried, so a.x and a.y are screen coordinates. One
        // that has vanished or is not shown is passed over.
        if (!XGetWindowAttributes(display_, children[i], &a) || a.map_state != IsViewable) continue;
        if (titleOf(display_, children[i]) == title)
            found = ScreenWindow{children[i], a.x, a.y, a.width, a.height};
    }
    if (children) XFree(children);
    return found;
}

Picture XScreen::grab(const ScreenWindow& window) {
    Picture picture;
    const int screenWidth = DisplayWidth(display_, DefaultScreen(display_));
    const int screenHeight = DisplayHeight(display_, DefaultScreen(display_));
    // XGetImage fails when the rectangle leaves the screen, so it is clipped first. A window 100
    // wide at x -10 gives x 0 and width 90.
    const int x = std::max(window.x, 0);
    const int y = std::max(window.y, 0);
    const int width = std::min(window.x + window.width, screenWidth) - x;
    const int height = std::min(window.y + window.height, screenHeight) - y;
    if (width <= 0 || height <= 0) return picture;
    XImage* image =
        XGetImage(display_, DefaultRootWindow(display_), x, y, width, height, AllPlanes, ZPixmap);
    if (!image) return picture;
    picture.width = width;
    picture.height = height;
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            picture.pixels.push_back(XGetPixel(image, column, row) & 0xFFFFFF);
    XDestroyImage(image);
    return picture;
}

void XScreen::pressKey(const ScreenWindow& window, const std::string& key) {
    XKeyEvent event{};
    event.display = display_;
    event.window = window.id;
    event.root = DefaultRootWindow(display_);
    event.time = CurrentTime;
    event.same_screen = True;
    event.keycode = XKeysymToKeycode(display_, XStringToKeysym(key.c_str()));
    for (int type : {KeyPress, KeyRelease}) {
        event.type = type;
        XEvent sent;
        sent.xkey = event;
        XSendEvent(display_, window.id, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   &sent);
    }
    // Xlib keeps requests in a buffer, and without the flush the events could wait there until a
    // later call.
    XFlush(display_);
}

void XScreen::click(const ScreenWindow& window, int x, int y) {
    XEvent event{};
    event.xmotion.type = MotionNotify;
    event.xmotion.display = display_;
    event.xmotion.window = window.id;
    event.xmotion.root = DefaultRootWindow(display_);
    event.xmotion.x = x;
    event.xmotion.y = y;
    event.xmotion.x_root = window.x + x;
    event.xmotion.y_root = window.y + y;
    event.xmotion.same_screen = True;
    XSendEvent(display_, window.id, True, PointerMotionMask, &event);
    for (int type : {ButtonPress, ButtonRelease}) {
        XButtonEvent button{};
        button.type = type;
        button.display = display_;
        button.window = window.id;
        button.root = DefaultRootWindow(display_);
        button.x = x;
        button.y = y;
        button.x_root = window.x + x;
        button.y_root = window.y + y;
        button.button = Button1;
        // X reports the buttons held just before the event, so the press carries none and the
        // release carries the left one.
        button.state = type == ButtonRelease ? Button1Mask : 0;
        button.same_screen = True;
        event.xbutton = button;
        XSendEvent(display_, window.id, True,
                   type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }
    XFlush(display_);
}

}  // namespace e2e
