#include "game/menus/KVWelcome.h"

#include "game/audio/KVSoundController.h"
#include "game/links/URLHandler.h"
#include "game/menus/MenuLinks.h"
#include "game/menus/SettingsPanel.h"
#include "game/menus/WelcomeTitle.h"
#include "game/shell/Kivaro.h"
#include "runtime/core/Env.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

void playSound(int id) {
    Kivaro::soundController->playSound(id);
}

// Ends every tween still running in the game, where it is: a show that has come to rest
// leaves nothing moving behind it.
void stopAllTweens() {
    rt::env().juggler->killAll();
}

}  // namespace

KVWelcome::KVWelcome(std::shared_ptr<const rt::Timeline> timeline) : Screen(std::move(timeline)) {}

void KVWelcome::init() {
    if (Kivaro::welcomeCreation) {
        hidePlayButton(*this);
        canShow = true;
        Kivaro::welcomeCreation = false;
    } else {
        placeTitleAtRest(*this);
        canPick = true;
    }
    auto self = std::static_pointer_cast<KVWelcome>(shared_from_this());
    if (!hasEventListener(rt::EventType::Click))
        addEventListener(rt::EventType::Click, self, &KVWelcome::handleClick);
    if (!hasEventListener(rt::EventType::MouseDown))
        addEventListener(rt::EventType::MouseDown, self, &KVWelcome::handleDown);
    if (!hasEventListener(rt::EventType::EnterFrame))
        addEventListener(rt::EventType::EnterFrame, self, &KVWelcome::handleEnter);
}

void KVWelcome::remove() {
    removeEventListeners(rt::EventType::Click, this);
    removeEventListeners(rt::EventType::MouseDown, this);
    removeEventListeners(rt::EventType::EnterFrame, this);
}

std::function<void()> KVWelcome::later(void (KVWelcome::*step)()) {
    std::weak_ptr<KVWelcome> weak = std::static_pointer_cast<KVWelcome>(shared_from_this());
    return [weak, step] {
        if (auto self = weak.lock()) ((*self).*step)();
    };
}

// ---- The first visit's title ----

void KVWelcome::handleEnter(rt::Event&) {
    if (!canShow || ++showCntr < kShowDelayFrames) return;
    canShow = false;
    showCntr = 0;
    playTitleEntrance(std::static_pointer_cast<KVWelcome>(shared_from_this()),
                      later(&KVWelcome::onTitleComplete));
}

void KVWelcome::onTitleComplete() {
    canPick = true;
    stopAllTweens();
}

// ---- Clicks ----

void KVWelcome::handleClick(rt::Event& event) {
    if (!canPick) return;
    const std::string& clicked = event.target->name;
    Kivaro* shell = this->shell();
    if (clicked == "btnPlay") {
        remove();
        if (!shell) return;
        shell->createSelectionScreen();
        playSound(KVSoundController::SOUND_CLICK);
    } else if (clicked == "btnSetting") {
        openSettings();
    } else if (clicked == "btnInstructions") {
        if (shell) shell->createInstructionScreen();
        playSound(KVSoundController::SOUND_CLICK);
    } else if (clicked == "btnCredits") {
        if (shell) shell->createCreditScreen();
        playSound(KVSoundController::SOUND_CLICK);
    } else if (clicked == "btnRateUs" || clicked == "btnRating") {
        // The rating icon on the screen itself opens the same page as the panel's button.
        playSound(KVSoundController::SOUND_CLICK);
        openRatingPage();
    } else if (clicked == "btnMoreGames") {
        playSound(KVSoundController::SOUND_CLICK);
        // The panel's more-games clip opens its page itself; the icon on the screen opens it
        // here, so that it waits for the title like every other button.
        if (!settingOptions || !settingOptions->contains(event.target)) {
            if (shell && shell->urlHandler()) shell->urlHandler()->openAPKMoreGames();
        }
    }
}

// ---- The settings panel ----

void KVWelcome::openSettings() {
    playSound(KVSoundController::SOUND_ICONAPPEAR);
    auto button = getChildByName("btnSetting");
    if (button) button->mouseEnabled = false;
    settingOptions = SettingsPanel::create();
    addChild(settingOptions);
    if (auto window = getChildByName("maskMC")) settingOptions->setMask(window);
    if (button) setChildIndex(button.get(), numChildren() - 1);
    settingOptions->slideTo(SettingsPanel::kOpenY, later(&KVWelcome::onSettingsOpened));
}

void KVWelcome::onSettingsOpened() {
    canRemoveSettingOpts = true;
    stopAllTweens();
}

// Any press but one on the panel's own controls closes the open panel; the press on the play
// button, too, and the click that follows still plays.
void KVWelcome::handleDown(rt::Event& event) {
    if (!canRemoveSettingOpts || SettingsPanel::isOwnControl(event.target->name)) return;
    closeSettings();
}

void KVWelcome::closeSettings() {
    playSound(KVSoundController::SOUND_ICONAPPEAR);
    canRemoveSettingOpts = false;
    if (settingOptions)
        settingOptions->slideTo(SettingsPanel::kHiddenY, later(&KVWelcome::onSettingsClosed));
}

void KVWelcome::onSettingsClosed() {
    if (settingOptions) removeChild(settingOptions.get());
    settingOptions.reset();
    if (auto button = getChildByName("btnSetting")) button->mouseEnabled = true;
    stopAllTweens();
}

}  // namespace kv
