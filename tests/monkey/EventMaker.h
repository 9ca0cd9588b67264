#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "runtime/automation/Script.h"
#include "runtime/display/Stage.h"

namespace monkey {

// One input of the monkey: the script line that replays it, and the command it parses to.
struct Step {
    std::string line;
    rt::automation::Command command;
};

// Makes a line into a step; the line must be a valid script command.
Step stepOf(const std::string& line);

// A child at the screen, in script lines: taps at the named objects the screen shows now and
// at random points, presses, drags and long presses, several fingers at once, the Back key,
// the app sent to the background and back, and waits. The same seed and the same screens give
// the same inputs.
class EventMaker {
  public:
    explicit EventMaker(std::uint64_t seed) : random_(seed) {}

    // The next gesture, a few steps long, aimed at what `stage` shows now.
    std::vector<Step> next(rt::Stage& stage);

    // The named objects a finger can reach now: visible, on the stage, taking the pointer, with
    // their centre on the screen.
    static std::vector<rt::DisplayObject*> reachable(rt::Stage& stage);
    // "tap X Y  # name" for the centre of `object`.
    static std::string tapLine(const rt::DisplayObject& object, int finger = 0);

  private:
    int between(int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    std::string somewhere(rt::Stage& stage);  // a point: on a named object or anywhere
    std::string randomPoint();

    std::mt19937_64 random_;
};

}  // namespace monkey
