#pragma once

#include <SDL2/SDL_events.h>

#include "platform/Window.h"
#include "platform/input/FingerIds.h"

namespace platform {

// Turns SDL's events into the window's events, in stage units. The mouse is pointer 0 and
// fingers get ids from 1; the mouse events SDL makes up from touches (and the touches it
// makes up from the mouse) are dropped, so one press never arrives twice.
class SdlEventTranslator {
  public:
    // The window's size in SDL's window coordinates (points, not pixels).
    void setWindowSize(Size points) { windowSize_ = points; }
    // Hands `event` to `sink` when it is one the game hears about. Resizing is not handled
    // here: the window knows its drawable.
    void translate(const SDL_Event& event, EventSink& sink);

  private:
    void translateMouseButton(const SDL_MouseButtonEvent& button, EventSink& sink);
    void translateFinger(const SDL_TouchFingerEvent& finger, Uint32 type, EventSink& sink);
    void translateWindowEvent(const SDL_WindowEvent& window, EventSink& sink);
    void setActive(bool active, EventSink& sink);

    Size windowSize_;
    FingerIds fingers_;
    bool active_ = true;
};

}  // namespace platform
