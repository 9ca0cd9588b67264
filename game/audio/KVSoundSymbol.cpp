/*
 * Two toggles, one for music and one for effects, share the click handling in SoundToggle and
 * differ in their button names, flag and controller call. A click on a named button changes the
 * frame first and then calls switchGroup, which sets the group's level and stores the flag that
 * the next toggle built will start from.
 */
#include "game/audio/KVSoundSymbol.h"

#include "game/audio/KVSoundController.h"
#include "game/shell/ClipClass.h"
#include "game/shell/Kivaro.h"

namespace kv {

SoundToggle::SoundToggle(std::shared_ptr<const rt::Timeline> timeline, bool isOff,
                         const char* offButton, const char* onButton)
    : rt::MovieClip(std::move(timeline)), offButton_(offButton), onButton_(onButton) {
    // The listener lives inside the toggle itself, so it cannot outlive it.
    if (!hasEventListener(rt::EventType::Click))
        click_ = addEventListener(rt::EventType::Click, [this](rt::Event& e) { onClick(e); });
    gotoAndStop(isOff ? 2 : 1);
    buttonMode = true;
}

void SoundToggle::remove() {
    if (click_) removeEventListener(rt::EventType::Click, click_);
    // Zero marks the listener as gone, so a second call does nothing.
    click_ = 0;
}

void SoundToggle::onClick(rt::Event& event) {
    // The target is the child that was clicked, not the toggle. Clicks on other children match
    // neither name and change nothing.
    const std::string& clicked = event.target->name;
    if (clicked == offButton_) {
        gotoAndStop(2);
        switchGroup(true);
    } else if (clicked == onButton_) {
        gotoAndStop(1);
        switchGroup(false);
    }
}

KVSoundSymbol::KVSoundSymbol(std::shared_ptr<const rt::Timeline> timeline)
    : SoundToggle(std::move(timeline), Kivaro::musicOff, "s1", "s2") {}

void KVSoundSymbol::switchGroup(bool off) {
    // Off is level 0, not a stop: the music runs on in silence.
    if (Kivaro::soundController) Kivaro::soundController->setMusicVolume(off ? 0 : 50);
    Kivaro::musicOff = off;
}

KVSoundSymbol1::KVSoundSymbol1(std::shared_ptr<const rt::Timeline> timeline)
    : SoundToggle(std::move(timeline), Kivaro::soundOff, "s3", "s4") {}

void KVSoundSymbol1::switchGroup(bool off) {
    if (Kivaro::soundController) Kivaro::soundController->setSoundVolume(off ? 0 : 100);
    Kivaro::soundOff = off;
}

void registerSoundToggles() {
    registerClipClass<KVSoundSymbol>("KVSoundSymbol");
    registerClipClass<KVSoundSymbol1>("KVSoundSymbol1");
}

}  // namespace kv
