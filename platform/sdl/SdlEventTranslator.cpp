/*
 * Sorts each SDL event by type and passes it to the sink as a pointer, back, activity or quit
 * call; other events are ignored. Mouse positions are scaled by the stored window size, so that
 * size must be set before the first mouse event and again after each resize. Finger ids and the
 * active state last from one event to the next, so events must arrive in SDL's order.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <SDL2/SDL_touch.h>

#include "platform/sdl/WindowFit.h"

namespace platform {

namespace {

constexpr int kMousePointer = 0;

// A held key sends repeated key-down events; only the first counts, so one long press goes back
// one step.
bool isBackKey(const SDL_KeyboardEvent& key) {
    return key.repeat == 0 &&
           (key.keysym.scancode == SDL_SCANCODE_ESCAPE ||
            key.keysym.scancode == SDL_SCANCODE_AC_BACK || key.keysym.sym == SDLK_AC_BACK);
}

}  // namespace

void SdlEventTranslator::translate(const SDL_Event& event, EventSink& sink) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            translateMouseButton(event.button, sink);
            break;
        case SDL_MOUSEMOTION:
            // Motion that SDL made up from a touch is skipped, as the finger event already reports
            // it.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                sink.pointerMove(toStageX(static_cast<float>(event.motion.x), windowSize_),
                                 toStageY(static_cast<float>(event.motion.y), windowSize_),
                                 kMousePointer);
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            translateFinger(event.tfinger, event.type, sink);
            break;
        case SDL_KEYDOWN:
            if (isBackKey(event.key)) sink.backKey();
            break;
        case SDL_WINDOWEVENT:
            translateWindowEvent(event.window, sink);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setActive(false, sink);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setActive(true, sink);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            sink.quit();
            break;
        default:
            break;
    }
}

void SdlEventTranslator::translateMouseButton(const SDL_MouseButtonEvent& button, EventSink& sink) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    const float x = toStageX(static_cast<float>(button.x), windowSize_);
    const float y = toStageY(static_cast<float>(button.y), windowSize_);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        sink.pointerDown(x, y, kMousePointer);
    } else {
        sink.pointerUp(x, y, kMousePointer);
    }
}

void SdlEventTranslator::translateFinger(const SDL_TouchFingerEvent& finger, Uint32 type,
                                         EventSink& sink) {
    // The reverse case: a touch made up from the mouse, which the mouse events already cover.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Finger positions are fractions of the window.
    const float x = finger.x * kStageWidth;
    // No window size is needed here: a finger at 0.5 lands on the middle of the stage whatever the
    // window measures.
    const float y = finger.y * kStageHeight;
    if (type == SDL_FINGERDOWN) {
        sink.pointerDown(x, y, fingers_.press(finger.fingerId));
    } else if (type == SDL_FINGERMOTION) {
        // An unknown finger gives 0, which is also the mouse's pointer id, so without this test
        // its moves would pass for the mouse's. The release below is guarded the same way.
        if (const int id = fingers_.find(finger.fingerId)) sink.pointerMove(x, y, id);
    } else if (const int id = fingers_.release(finger.fingerId)) {
        sink.pointerUp(x, y, id);
    }
}

void SdlEventTranslator::translateWindowEvent(const SDL_WindowEvent& window, EventSink& sink) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            setActive(false, sink);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_RESTORED:
            setActive(true, sink);
            break;
        default:
            break;
    }
}

void SdlEventTranslator::setActive(bool active, EventSink& sink) {
    // Minimising can bring several of these events in a row, such as focus lost and then hidden;
    // the sink hears only the first.
    if (active == active_) return;
    active_ = active;
    if (active) {
        sink.activated();
    } else {
        sink.deactivated();
    }
}

}  // namespace platform
