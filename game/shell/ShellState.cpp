/*
 * Builds a JSON picture of the shell's state and offers it to the event log as a callback. The
 * static fields and the shell's screen accessors are read when the callback runs, so a dump shows
 * the values of that moment. The callback holds a reference to the shell, so
 * unregisterShellState() must come before that shell is destroyed.
 */
#include "game/shell/ShellState.h"

#include "game/shell/Kivaro.h"
#include "runtime/automation/EventLog.h"

namespace kv {
namespace {

// None is null in the dump, as it is in the game.
template <class T>
nlohmann::json orNull(const std::optional<T>& value) {
    // Both arms are made json so that the conditional has one type; an unset value still keeps its
    // key in the dump.
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

nlohmann::json policeLook() {
    return nlohmann::json{
        {"capCurrentLabel_Police", Kivaro::capCurrentLabel_Police},
        {"topCurrentLabel_Police", Kivaro::topCurrentLabel_Police},
        {"bottomCurrentLabel_Police", Kivaro::bottomCurrentLabel_Police},
        {"dressCurrentLabel_Police", Kivaro::dressCurrentLabel_Police},
        {"shoesCurrentLabel_Police", Kivaro::shoesCurrentLabel_Police},
        {"lhsCurrentLabel_Police", Kivaro::lhsCurrentLabel_Police},
        {"rhsCurrentLabel_Police", Kivaro::rhsCurrentLabel_Police},
        {"hairCurrentLabel_Police", Kivaro::hairCurrentLabel_Police},
        {"backHairCurrentLabel_Police", Kivaro::backHairCurrentLabel_Police},
        {"defaultTopCurrentLabel_Police", Kivaro::defaultTopCurrentLabel_Police},
        {"defaultBottomCurrentLabel_Police", Kivaro::defaultBottomCurrentLabel_Police},
        {"bgCurrentLabel_Police", orNull(Kivaro::bgCurrentLabel_Police)},
        {"groundCurrentLabel_Police", Kivaro::groundCurrentLabel_Police},
        {"hairAdjColor_Police", orNull(Kivaro::hairAdjColor_Police)},
        {"topAdjColor_Police", orNull(Kivaro::topAdjColor_Police)},
        {"bottomAdjColor_Police", orNull(Kivaro::bottomAdjColor_Police)},
        {"dressAdjColor_Police", orNull(Kivaro::dressAdjColor_Police)},
        {"shoesAdjColor_Police", orNull(Kivaro::shoesAdjColor_Police)},
        {"capAdjColor_Police", orNull(Kivaro::capAdjColor_Police)}};
}

// Whether the signature holder shows a stroke.
bool hasSignature() {
    // The null test comes first, so before a holder exists the answer is false; a holder with
    // empty bounds counts as unsigned too.
    return Kivaro::signatureMC && !Kivaro::signatureMC->getBounds(nullptr).empty();
}

}  // namespace

void registerShellState(const Kivaro& shell) {
    rt::automation::EventLog::instance().registerState("Kivaro", [&shell] {
        // The first screen found wins, so the order matters when two exist at once: with both a
        // container and an output screen, the dump says "container".
        const char* up = shell.welcome()             ? "welcome"
                         : shell.selectionScreen()   ? "selection"
                         : shell.container()         ? "container"
                         : shell.outputScreen()      ? "output"
                         : shell.creditScreen()      ? "credits"
                         : shell.instructionScreen() ? "instructions"
                                                     : "none";
        // The photo is reduced to whether it exists, so its contents stay out of the dump.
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
                              {"signed", hasSignature()},
                              {"policeLook", policeLook()},
                              {"screen", up}};
    });
}

// The key must be the same text that registerShellState() used, or the callback would stay behind
// with its reference to the shell.
void unregisterShellState() {
    rt::automation::EventLog::instance().removeState("Kivaro");
}

}  // namespace kv
