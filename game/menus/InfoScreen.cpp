/*
 * Listens for clicks on the whole screen and acts only on the one named button, leaving the way
 * back to the subclass's leave.
 */
#include "game/menus/InfoScreen.h"

#include <utility>

#include "game/audio/KVSoundController.h"
#include "game/shell/Kivaro.h"

namespace kv {

// Only the pointer is kept, so the name must outlive the screen, as a string literal does.
InfoScreen::InfoScreen(std::shared_ptr<const rt::Timeline> timeline, const char* backButton)
    : Screen(std::move(timeline)), backButton_(backButton) {}

void InfoScreen::init() {
    // Keeps a repeated init from handling each click twice.
    if (hasEventListener(rt::EventType::Click)) return;
    addEventListener(rt::EventType::Click, std::static_pointer_cast<InfoScreen>(shared_from_this()),
                     &InfoScreen::handleClick);
}

void InfoScreen::remove() {
    removeEventListeners(rt::EventType::Click, this);
}

void InfoScreen::handleClick(rt::Event& event) {
    if (event.target->name != backButton_) return;
    // The listener goes first, so another click cannot ask the shell to leave a second time.
    remove();
    if (Kivaro* shell = this->shell()) leave(*shell);
    Kivaro::soundController->playSound(KVSoundController::SOUND_CLICK);
}

}  // namespace kv
