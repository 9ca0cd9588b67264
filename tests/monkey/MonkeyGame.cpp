/*
 * Starts the real game on a headless host, feeds it one script command at a time and checks its
 * invariants after the command, or after each frame of a wait. run() drives the host and calls
 * checkFrame(), which goes through the screen, bound and link checks; they report to fail(), which
 * keeps the first failure. Once a failure is set or the game has exited, run() does nothing. Game
 * state, level and transition flag are statics of the shell class and the event log is one
 * instance, so games in one process share them.
 */
#include "MonkeyGame.h"

#include <sstream>
#include <vector>

#include "game/dressup/KVPoliceProffession.h"
#include "game/dressup/SettingsDropDown.h"
#include "game/levels/KVContainer.h"
#include "game/links/ParentalGate.h"
#include "game/menus/KVCreditScreen.h"
#include "game/menus/KVInstructions.h"
#include "game/menus/KVWelcome.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "game/screens/KVSelectionScreen.h"
#include "game/shell/BuildSettings.h"
#include "game/shell/GameApp.h"
#include "game/shell/Kivaro.h"
#include "runtime/automation/EventLog.h"
#include "runtime/automation/ScriptRunner.h"

namespace monkey {

namespace {

using rt::automation::CommandKind;
using rt::automation::EventLog;

struct ShownScreen {
    const char* name;
    const rt::DisplayObject* object;
};

// The six screens the shell holds, by the name of the game state that shows each.
std::vector<ShownScreen> screensOf(const kv::Kivaro& shell) {
    // A screen the shell does not hold gives a null object, so callers test `object` first. The
    // pointers are borrowed, so the list is built anew for each look.
    return {{"menu", shell.welcome().get()},         {"selection", shell.selectionScreen().get()},
            {"game", shell.container().get()},       {"output", shell.outputScreen().get()},
            {"credits", shell.creditScreen().get()}, {"inst", shell.instructionScreen().get()}};
}

// The police level, while it is the level up.
kv::KVPoliceProffession* policeLevel(const kv::Kivaro& shell) {
    // Null as well when the container has no step or the step is another kind of level:
    // dynamic_cast gives null for both.
    if (!shell.container()) return nullptr;
    return dynamic_cast<kv::KVPoliceProffession*>(shell.container()->step().get());
}

// A paused level keeps its container up, so "pause" maps to the name screensOf() gives the
// container.
std::string stateScreen(const std::string& state) {
    return state == "pause" ? "game" : state;
}

}  // namespace

// A failed start does not throw: it is kept as a "start" failure. The shell may be null then, so
// check failure() before asking for the shell or the screen key.
MonkeyGame::MonkeyGame(std::uint64_t seed, bool gate) : gate_(gate) {
    rt::HostSettings settings;
    settings.headless = true;
    settings.seed = seed;
    settings.assetsFolder = KV_MONKEY_ASSETS_DIR;
    settings.frameRate = kv::buildSettings().value("frameRate", 30);
    host_ = std::make_unique<rt::HeadlessHost>(settings);
    std::string error;
    if (!host_->start(kv::gameApp(), error)) {
        fail("start", error);
        return;
    }
    shell_ = kv::shellOn(host_->stage());
    if (!shell_) {
        fail("start", "no shell on the stage");
        return;
    }
    // Set for false as well as true: the setting belongs to the class, so a value from an earlier
    // game must not carry over.
    kv::ParentalGate::setRequired(gate);
    EventLog::instance().clear();
}

MonkeyGame::~MonkeyGame() {
    shell_.reset();
    host_.reset();
}

void MonkeyGame::run(const rt::automation::Command& command) {
    if (failure_ || !shell_ || exited()) return;
    // Taken before the command, because after an exit checkFrame() needs the state the game left.
    // For a wait it is the state before the first frame.
    stateBeforeCommand_ = kv::Kivaro::GAME_STATE;
    if (command.kind == CommandKind::WaitFrames || command.kind == CommandKind::WaitMs) {
        int frames = command.amount;
        // Milliseconds round up to whole frames: at 30 frames a second, 100 ms gives 3 frames, 34
        // ms gives 2 and 1 ms gives 1.
        if (command.kind == CommandKind::WaitMs)
            frames = (command.amount * host_->frameRate() + 999) / 1000;
        // Stepping singly lets a fault that shows for just one frame be seen, and stops the wait
        // there.
        for (int i = 0; i < frames && !failure_ && !exited(); ++i) {
            host_->stepFrames(1);
            checkFrame();
        }
        return;
    }
    std::ostringstream errors;
    if (rt::automation::runScript(*host_, {command}, errors) != 0)
        return fail("script", errors.str());
    checkFrame();
}

// When several checks fail on one frame, the order of the calls in checkFrame() decides which
// failure is kept.
void MonkeyGame::fail(const std::string& kind, const std::string& message) {
    if (!failure_) failure_ = Failure{kind, message};
}

void MonkeyGame::checkFrame() {
    if (exited()) {
        // Only the Back key on the welcome screen ends the game.
        if (stateBeforeCommand_ != "menu")
            fail("exit", "the game ended from '" + stateBeforeCommand_ + "'");
        return;
    }
    checkScreens();
    checkBounds();
    checkLinks();
    if (extraInvariant)
        if (auto broken = extraInvariant(*this)) fail("extra", *broken);
}

// Exactly one screen up, the one the game state names; none while a reveal plays, and then the
// screen it reveals is ready. The shell holds no screen but the one up.
void MonkeyGame::checkScreens() {
    const std::string state = stateScreen(kv::Kivaro::GAME_STATE);
    std::vector<std::string> shown;
    std::vector<std::string> held;
    for (const ShownScreen& screen : screensOf(*shell_)) {
        if (!screen.object) continue;
        held.emplace_back(screen.name);
        // Held means the shell has the object; shown means it is also a direct child of the shell.
        if (screen.object->parent() == shell_.get()) shown.emplace_back(screen.name);
    }
    std::ostringstream seen;
    seen << "state '" << kv::Kivaro::GAME_STATE << "', shown [";
    for (const auto& s : shown)
        seen << " " << s;
    seen << " ], held [";
    for (const auto& s : held)
        seen << " " << s;
    seen << " ]" << (kv::Kivaro::TRANSITION_IS_PLAYING ? " during a reveal" : "");
    if (kv::Kivaro::TRANSITION_IS_PLAYING) {
        if (!shown.empty() || held.size() != 1 || held[0] != state) fail("screens", seen.str());
        return;
    }
    // The sizes are tested first, so the [0] reads are never out of range. A state that names no
    // screen fails here too.
    if (shown.size() != 1 || held.size() != 1 || shown[0] != state) fail("screens", seen.str());
}

void MonkeyGame::checkBounds() {
    const std::size_t objects = rt::DisplayObject::liveCount();
    const std::size_t tweens = host_->core().juggler().size();
    const int channels = host_->core().audio().playingCount();
    if (objects > kMaxLiveObjects || tweens > kMaxTweens || channels > kMaxChannels) {
        fail("bounds", "live display objects " + std::to_string(objects) + ", tweens " +
                           std::to_string(tweens) + ", sound channels " + std::to_string(channels));
    }
}

// With the gate on, every page opened comes right after the gate was passed.
void MonkeyGame::checkLinks() {
    auto& log = EventLog::instance();
    for (const auto& entry : log.entries()) {
        // The pass is a member, so it lasts over frames until a page opens or another gate event
        // revokes it. One pass covers one page: passed, url, url fails at the second url.
        if (entry["kind"] == "gate") gatePassed_ = entry["event"] == "passed";
        if (entry["kind"] != "url") continue;
        if (gate_ && !gatePassed_)
            fail("gate", "opened " + entry["url"].get<std::string>() + " past the gate");
        gatePassed_ = false;
    }
    // Emptied so that the next frame does not judge the same entries again.
    log.clear();
}

std::string MonkeyGame::screenKey() const {
    std::string key = kv::Kivaro::GAME_STATE;
    if (shell_->container() && (key == "game" || key == "pause"))
        key += ":" + std::to_string(kv::Kivaro::CURRENT_LEVEL);
    if (key == "menu" && shell_->welcome() && shell_->welcome()->getChildByName("settingOptions"))
        key += "+panel";
    if (auto* police = policeLevel(*shell_)) {
        const auto& dropDown = police->dropDown();
        // One unit of slack: a drop-down resting at its closed position, or a fraction below it,
        // does not count as out.
        if (dropDown && dropDown->settingOptions() &&
            dropDown->settingOptions()->y > kv::SettingsDropDown::kOptionsClosedY + 1)
            key += "+dropdown";
        if (police->signaturePad()) key += "+pad";
    }
    if (shell_->parentalGate()) key += "+gate";
    return key;
}

const void* MonkeyGame::screenIdentity() const {
    // The first held screen is enough, since checkScreens() accepts just one held at a time.
    for (const ShownScreen& screen : screensOf(*shell_))
        if (screen.object) return screen.object;
    return nullptr;
}

}  // namespace monkey
