/*
 * Ties an information screen to its btnBack button and has the shell remove the screen when the
 * player leaves it.
 */
#include "game/menus/KVInstructions.h"

#include "game/shell/Kivaro.h"

namespace kv {

KVInstructions::KVInstructions(std::shared_ptr<const rt::Timeline> timeline)
    : InfoScreen(std::move(timeline), "btnBack") {}

void KVInstructions::leave(Kivaro& shell) {
    shell.removeInstructionScreen();
}

}  // namespace kv
