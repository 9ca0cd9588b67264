#pragma once

#include <string>
#include <variant>
#include <vector>

namespace rt::automation {

// Where a pointer command acts: a stage point, or the centre of a named object on the display
// list ("btnPlay", or a path of names such as "holder/ScrollMC/painter").
struct Target {
    bool byName = false;
    float x = 0;
    float y = 0;
    std::string path;
    int finger = 0;  // which finger: 0 is the mouse or the first finger, 1 to 9 the others
};

enum class CommandKind {
    Press,
    Move,
    Release,
    Tap,         // press and release at the same place
    Back,        // the device's Back key
    Deactivate,  // the app goes to the background
    Activate,    // and comes back
    WaitFrames,
    WaitMs,
    Screenshot,  // a PNG of what the screen shows
    Dump,        // the display tree, the app's state and the log as JSON
    Step,        // names the part of the play that the following lines reach
    Expect,      // one of the app's registered fields must hold a value
};

struct Command {
    CommandKind kind;
    int line = 0;
    Target target;      // pointer commands
    int amount = 0;     // frames or milliseconds
    std::string file;   // screenshot and dump
    std::string name;   // step: its name; expect: the field, as "Kivaro.screen"
    std::string value;  // expect: what the field must hold (a string without its quotes)
};

// The longest wait a script may ask for: ten hours of play at 30 frames a second.
inline constexpr int kMaxWaitFrames = 10 * 60 * 60 * 30;
inline constexpr int kMaxWaitMs = 10 * 60 * 60 * 1000;

struct ParseError {
    int line = 0;
    std::string message;  // "line 3: expected ..."
};

// Reads a script, one command a line; '#' starts a comment. A UTF-8 byte-order mark at the
// start is skipped. The format is in docs/automation.md.
std::variant<std::vector<Command>, ParseError> parseScript(const std::string& text);

}  // namespace rt::automation
