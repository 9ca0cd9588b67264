#include "game/shell/ShellState.h"

#include "game/shell/Kivaro.h"
#include "runtime/automation/EventLog.h"

namespace kv {

void registerShellState(const Kivaro& shell) {
    rt::automation::EventLog::instance().registerState("Kivaro", [&shell] {
        const char* up = shell.welcome()             ? "welcome"
                         : shell.selectionScreen()   ? "selection"
                         : shell.container()         ? "container"
                         : shell.outputScreen()      ? "output"
                         : shell.creditScreen()      ? "credits"
                         : shell.instructionScreen() ? "instructions"
                                                     : "none";
        return nlohmann::json{{"GAME_STATE", Kivaro::GAME_STATE},
                              {"CURRENT_LEVEL", Kivaro::CURRENT_LEVEL},
                              {"REPLAY", Kivaro::REPLAY},
                              {"TRANSITION_IS_PLAYING", Kivaro::TRANSITION_IS_PLAYING},
                              {"musicOff", Kivaro::musicOff},
                              {"soundOff", Kivaro::soundOff},
                              {"welcomeCreation", Kivaro::welcomeCreation},
                              {"SHOW_AUTOPAN", Kivaro::SHOW_AUTOPAN},
                              {"SHOW_AUTOPAN2", Kivaro::SHOW_AUTOPAN2},
                              {"POLICE_PLAYED", Kivaro::POLICE_PLAYED},
                              {"photoImageData", Kivaro::photoImageData != nullptr},
                              {"screen", up}};
    });
}

void unregisterShellState() {
    rt::automation::EventLog::instance().removeState("Kivaro");
}

}  // namespace kv
