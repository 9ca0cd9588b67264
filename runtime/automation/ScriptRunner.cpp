#include "runtime/automation/ScriptRunner.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "runtime/automation/ObjectPath.h"
#include "runtime/display/Stage.h"

namespace rt::automation {

namespace {

constexpr int kScriptError = 2;

bool resolve(Driver& driver, const Command& c, Point& at, std::ostream& errors) {
    if (!c.target.byName) {
        at = {c.target.x, c.target.y};
        return true;
    }
    Lookup found = findByPath(driver.stage(), c.target.path);
    if (!found.object) {
        errors << "line " << c.line << ": no object named '" << found.missing
               << "' on the display list (searched under " << found.searched << ")\n";
        return false;
    }
    at = tapPoint(*found.object);
    return true;
}

// The whole frames that cover `ms`; counted in 64 bits, so that no frame rate overflows it.
int framesFor(int ms, int frameRate) {
    const std::int64_t product = static_cast<std::int64_t>(ms) * frameRate;
    return static_cast<int>(std::min<std::int64_t>((product + 999) / 1000, INT_MAX));
}

}  // namespace

int runScript(Driver& driver, const std::vector<Command>& commands, std::ostream& errors) {
    for (const Command& c : commands) {
        if (driver.exitRequested()) return 0;
        Stage& stage = driver.stage();
        Point at;
        std::string problem;
        switch (c.kind) {
            case CommandKind::Press:
            case CommandKind::Move:
            case CommandKind::Release:
            case CommandKind::Tap:
                if (!resolve(driver, c, at, errors)) return kScriptError;
                if (c.kind == CommandKind::Press) stage.pointerDown(at.x, at.y, c.target.finger);
                if (c.kind == CommandKind::Move) stage.pointerMove(at.x, at.y, c.target.finger);
                if (c.kind == CommandKind::Release) stage.pointerUp(at.x, at.y, c.target.finger);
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
                    errors << "line " << c.line << ": " << problem << "\n";
                    return kScriptError;
                }
                break;
            }
        }
    }
    return 0;
}

}  // namespace rt::automation
