/*
 * Feeds hand-made SDL events to the translator and compares what reaches the sink, line by line.
 * The small builders fill in just the fields a test needs, and translate() runs a list of events
 * through one translator into a RecordingSink. Events that should be dropped show up as missing
 * lines, so each comparison covers both what is sent on and what is not.
 */
#include "platform/sdl/SdlEventTranslator.h"

#include <gtest/gtest.h>

#include "RecordingSink.h"

namespace {

using Events = std::vector<std::string>;

SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    event.button.button = button;
    return event;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.which = which;
    return event;
}

// x and y are fractions of the window from 0 to 1, as SDL gives them for touches, not pixels as
// for the mouse.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.touchId = touch;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

SDL_Event key(SDL_Scancode scancode, SDL_Keycode sym, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = sym;
    event.key.repeat = repeat;
    return event;
}

// SDL sends all window changes under one event type; the kind of change is in window.event.
SDL_Event windowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    return event;
}

SDL_Event plain(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

// A new translator for each call means finger ids and the foreground state start afresh, while the
// events within one list build on each other. The default window is twice the 480 x 800 stage in
// both directions.
Events translate(std::initializer_list<SDL_Event> events, platform::Size window = {960, 1600}) {
    platform::SdlEventTranslator translator;
    translator.setWindowSize(window);
    kvtest::RecordingSink sink;
    for (const SDL_Event& event : events)
        translator.translate(event, sink);
    return sink.events;
}

TEST(SdlEventTranslator, MouseIsStretchedToTheStageInEachDirection) {
    // 480 of 960 across is 240 of 480, and 400 of 1600 down is 200 of 800. In the 1000 x 500
    // window below, 500 across gives 240 and 250 down gives 400.
    EXPECT_EQ(translate({mouseButton(SDL_MOUSEBUTTONDOWN, 480, 400), mouseMotion(960, 1600),
                         mouseButton(SDL_MOUSEBUTTONUP, 0, 0)}),
              (Events{"down 240,200 #0", "move 480,800 #0", "up 0,0 #0"}));
    // A window wider than the stage's shape stretches x and y differently.
    EXPECT_EQ(translate({mouseButton(SDL_MOUSEBUTTONDOWN, 500, 250)}, {1000, 500}),
              (Events{"down 240,400 #0"}));
}

TEST(SdlEventTranslator, OnlyTheLeftButtonPresses) {
    EXPECT_EQ(translate({mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, 0, SDL_BUTTON_RIGHT),
                         mouseButton(SDL_MOUSEBUTTONUP, 10, 10, 0, SDL_BUTTON_MIDDLE)}),
              Events{});
}

TEST(SdlEventTranslator, FingersKeepTheirOwnIdsAndMadeUpEventsAreDropped) {
    // The mouse has id 0 and fingers take the lowest free id from 1, whatever SDL calls them: 9001
    // becomes 1 and 77 becomes 2. Finger 77 keeps 2 after 9001 lifts. Positions scale by the stage
    // alone: 0.5 and 0.25 give 240,200.
    EXPECT_EQ(translate({
                  finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f),
                  // SDL's mouse copy of that touch, and a touch copy of a mouse
                  mouseButton(SDL_MOUSEBUTTONDOWN, 480, 400, SDL_TOUCH_MOUSEID),
                  mouseMotion(10, 10, SDL_TOUCH_MOUSEID),
                  finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f, SDL_MOUSE_TOUCHID),
                  finger(SDL_FINGERDOWN, 77, 1.0f, 1.0f),
                  finger(SDL_FINGERMOTION, 9001, 0.25f, 0.5f),
                  finger(SDL_FINGERUP, 9001, 0.25f, 0.5f),
                  finger(SDL_FINGERMOTION, 9001, 0.3f, 0.3f),  // lifted: unknown now
                  finger(SDL_FINGERDOWN, 5, 0.0f, 0.0f),       // takes the free id 1
                  finger(SDL_FINGERUP, 77, 1.0f, 1.0f),
              }),
              (Events{"down 240,200 #1", "down 480,800 #2", "move 120,400 #1", "up 120,400 #1",
                      "down 0,0 #1", "up 480,800 #2"}));
}

TEST(SdlEventTranslator, EscapeAndTheAndroidBackKeyAreTheBackKey) {
    // The third key has no known scancode, so the key symbol alone must be enough. Backspace is a
    // different key from Back and gives nothing.
    EXPECT_EQ(translate({
                  key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE),
                  key(SDL_SCANCODE_AC_BACK, SDLK_AC_BACK),
                  key(SDL_SCANCODE_UNKNOWN, SDLK_AC_BACK),
                  key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 1),  // held down: no repeats
                  key(SDL_SCANCODE_A, SDLK_a),
                  key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE),
              }),
              (Events{"back", "back", "back"}));
}

TEST(SdlEventTranslator, EachChangeOfForegroundIsReportedOnce) {
    // The translator starts in front, so the first gain of focus says nothing. Losing focus and
    // being minimized make one "deactivated", and the restore with its focus gain one "activated".
    // The app events of a phone count as the same kind of change.
    EXPECT_EQ(translate({
                  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),  // already in front
                  windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
                  windowEvent(SDL_WINDOWEVENT_MINIMIZED),
                  windowEvent(SDL_WINDOWEVENT_RESTORED),
                  windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
                  plain(SDL_APP_WILLENTERBACKGROUND),
                  plain(SDL_APP_DIDENTERFOREGROUND),
                  plain(SDL_QUIT),
              }),
              (Events{"deactivated", "activated", "deactivated", "activated", "quit"}));
}

}  // namespace
