#pragma once

#include <optional>
#include <string>

#include "e2e/Picture.h"

struct _XDisplay;

namespace e2e {

// A window on the X screen, where it lies.
struct ScreenWindow {
    unsigned long id = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A connection to an X server that looks at its screen and types on it, as a player would.
class XScreen {
  public:
    // Throws when the display cannot be reached.
    explicit XScreen(const std::string& display);
    ~XScreen();
    XScreen(const XScreen&) = delete;
    XScreen& operator=(const XScreen&) = delete;

    // The shown top-level window of this title, if there is one.
    std::optional<ScreenWindow> findWindow(const std::string& title);

    // What the screen shows where the window lies.
    Picture grab(const ScreenWindow& window);

    // Presses and releases a key, named as X names it ("Escape"), in the window.
    void pressKey(const ScreenWindow& window, const std::string& key);

    // Moves the mouse to a point of the window (in its pixels) and clicks the left button there.
    void click(const ScreenWindow& window, int x, int y);

  private:
    _XDisplay* display_;
};

}  // namespace e2e
