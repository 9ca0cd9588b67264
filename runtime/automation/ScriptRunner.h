#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "runtime/automation/Script.h"

namespace rt {
class Stage;
}

namespace rt::automation {

// What a script drives: the host of the app, headless on its virtual clock.
class Driver {
  public:
    virtual ~Driver() = default;
    virtual Stage& stage() = 0;
    // Runs whole logical frames: the frame tick, the tweens and the sounds move on.
    virtual void stepFrames(int frames) = 0;
    virtual int frameRate() const = 0;
    virtual void backKey() = 0;
    virtual void activate() = 0;
    virtual void deactivate() = 0;
    // False, with a reason, when the picture could not be made or written.
    virtual bool screenshot(const std::string& file, std::string& error) = 0;
    virtual bool dump(const std::string& file, std::string& error) = 0;
    // The app asked to end (its own exit), so the script stops early.
    virtual bool exitRequested() const = 0;
};

// Runs the commands one after another through the same hit-testing and dispatch as a finger.
// A tap presses, lets one frame pass and releases. "wait N ms" runs the whole frames that
// cover N milliseconds. Returns 0; 1 when an "expect" does not hold; 2 for a name not on the
// display list or a picture or dump that could not be written. What went wrong goes to
// `errors`, after the name of the step it stopped in when the script names its steps.
int runScript(Driver& driver, const std::vector<Command>& commands, std::ostream& errors);

}  // namespace rt::automation
