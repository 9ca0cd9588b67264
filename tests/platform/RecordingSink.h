/*
 * Lets tests compare the window events they receive as plain text. Each call appends one line to
 * `events`, in the order of arrival; the three pointer calls share add() and so one format, such
 * as "down 240,200 #0".
 */
#pragma once

#include <string>
#include <vector>

#include "platform/Window.h"

namespace kvtest {

// Writes down every window event as a short line, pointer positions rounded to whole units.
class RecordingSink final : public platform::EventSink {
  public:
    void pointerDown(float x, float y, int id) override { add("down", x, y, id); }
    void pointerMove(float x, float y, int id) override { add("move", x, y, id); }
    void pointerUp(float x, float y, int id) override { add("up", x, y, id); }
    void backKey() override { events.push_back("back"); }
    void activated() override { events.push_back("activated"); }
    void deactivated() override { events.push_back("deactivated"); }
    void resized(int width, int height) override {
        events.push_back("resized " + std::to_string(width) + "x" + std::to_string(height));
    }
    void quit() override { events.push_back("quit"); }

    std::vector<std::string> events;

  private:
    void add(const char* what, float x, float y, int id) {
        // Adding a half before the cast rounds to the nearest unit for positions from zero up:
        // 239.6 becomes 240, where the cast alone gives 239.
        events.push_back(std::string(what) + " " + std::to_string(static_cast<int>(x + 0.5f)) +
                         "," + std::to_string(static_cast<int>(y + 0.5f)) + " #" +
                         std::to_string(id));
    }
};

}  // namespace kvtest
