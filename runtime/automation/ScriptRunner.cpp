/*
 * Plays parsed commands on a Driver in order and stops at the first one that fails. Pointer
 * commands are first resolved to a stage point, by coordinates or by name, then sent to the stage;
 * waits become frame counts, and the rest go to the driver or compare a field of the EventLog's
 * state. The name from the latest step command is carried along so that an error can say how far
 * the play got.
 */
#include "runtime/automation/ScriptRunner.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "runtime/automation/EventLog.h"
#include "runtime/automation/ObjectPath.h"
#include "runtime/display/Stage.h"

namespace rt::automation {

namespace {

constexpr int kScriptError = 2;
constexpr int kNotReached = 1;

// Where an error happened: the line, and the step it belongs to when the script names steps.
std::string where(const Command& c, const std::string& step) {
    std::string at = "line " + std::to_string(c.line) + ": ";
    return step.empty() ? at : "step '" + step + "' not reached: " + at;
}

// The registered field `path` ("Kivaro.screen") as text: a string as it stands, anything else
// as JSON; empty with `found` false when there is no such field.
std::string stateField(const std::string& path, bool& found) {
    // `node` points into this copy, which must outlive the walk; the result is returned as a
    // string of its own.
    const nlohmann::json state = EventLog::instance().state();
    const nlohmann::json* node = &state;
    found = false;
    for (std::size_t start = 0; start <= path.size();) {
        // Without a further dot the key runs to the end of the path. For "Kivaro.screen" the dot
        // is at 6 and gives "Kivaro"; the next search ends at 13 and gives "screen", and start =
        // 14 ends the loop.
        std::size_t dot = std::min(path.find('.', start), path.size());
        const std::string key = path.substr(start, dot - start);
        // The check must come before the lookup below: on a const JSON value, operator[] requires
        // the key to exist.
        if (!node->is_object() || !node->contains(key)) return {};
        node = &(*node)[key];
        start = dot + 1;
    }
    found = true;
    return node->is_string() ? node->get<std::string>() : node->dump();
}

bool expectationHolds(const Command& c, std::string& problem) {
    bool found = false;
    const std::string now = stateField(c.name, found);
    if (!found) {
        problem = "the app registers no field " + c.name;
        return false;
    }
    // The comparison is between texts, so a number or boolean must be written as JSON prints it:
    // true matches "true", but 1.0 does not match "1".
    if (now == c.value) return true;
    problem = c.name + " is " + now + ", not " + c.value;
    return false;
}

bool resolve(Driver& driver, const Command& c, const std::string& step, Point& at,
             std::ostream& errors) {
    if (!c.target.byName) {
        at = {c.target.x, c.target.y};
        return true;
    }
    // The name is looked up when the command runs, so it can refer to an object that earlier
    // commands brought onto the stage.
    Lookup found = findByPath(driver.stage(), c.target.path);
    if (!found.object) {
        errors << where(c, step) << "no object named '" << found.missing
               << "' on the display list (searched under " << found.searched << ")\n";
        return false;
    }
    at = tapPoint(*found.object);
    return true;
}

// The whole frames that cover `ms`; counted in 64 bits, so that no frame rate overflows it.
int framesFor(int ms, int frameRate) {
    const std::int64_t product = static_cast<std::int64_t>(ms) * frameRate;
    // Adding 999 rounds up. At 30 frames a second, 50 ms gives (1500 + 999) / 1000 = 2 frames, and
    // 100 ms gives 3999 / 1000 = 3; 0 ms stays 0.
    return static_cast<int>(std::min<std::int64_t>((product + 999) / 1000, INT_MAX));
}

}  // namespace

int runScript(Driver& driver, const std::vector<Command>& commands, std::ostream& errors) {
    std::string step;
    for (const Command& c : commands) {
        // Asked before each command, so an exit caused by the previous one ends the run with
        // success and leaves the remaining commands unplayed.
        if (driver.exitRequested()) return 0;
        Stage& stage = driver.stage();
        Point at;
        std::string problem;
        switch (c.kind) {
            case CommandKind::Press:
            case CommandKind::Move:
            case CommandKind::Release:
            case CommandKind::Tap:
                if (!resolve(driver, c, step, at, errors)) return kScriptError;
                if (c.kind == CommandKind::Press) stage.pointerDown(at.x, at.y, c.target.finger);
                if (c.kind == CommandKind::Move) stage.pointerMove(at.x, at.y, c.target.finger);
                if (c.kind == CommandKind::Release) stage.pointerUp(at.x, at.y, c.target.finger);
                // The point was resolved once, so the release lands where the press did even if
                // the object moves during the frame between them.
                if (c.kind == CommandKind::Tap) {
                    stage.pointerDown(at.x, at.y, c.target.finger);
                    driver.stepFrames(1);
                    stage.pointerUp(at.x, at.y, c.target.finger);
                }
                break;
            case CommandKind::Back:
                driver.backKey();
                break;
            case CommandKind::Deactivate:
                driver.deactivate();
                break;
            case CommandKind::Activate:
                driver.activate();
                break;
            case CommandKind::WaitFrames:
                driver.stepFrames(c.amount);
                break;
            case CommandKind::WaitMs:
                driver.stepFrames(framesFor(c.amount, driver.frameRate()));
                break;
            case CommandKind::Screenshot:
            case CommandKind::Dump: {
                bool ok = c.kind == CommandKind::Screenshot ? driver.screenshot(c.file, problem)
                                                            : driver.dump(c.file, problem);
                if (!ok) {
                    errors << where(c, step) << problem << "\n";
                    return kScriptError;
                }
                break;
            }
            case CommandKind::Step:
                step = c.name;
                break;
            case CommandKind::Expect:
                if (!expectationHolds(c, problem)) {
                    errors << where(c, step) << problem << "\n";
                    // Kept apart from the script errors: the command itself could run, but the app
                    // was not in the expected state.
                    return kNotReached;
                }
                break;
        }
    }
    return 0;
}

}  // namespace rt::automation
