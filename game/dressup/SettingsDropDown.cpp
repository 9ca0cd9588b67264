/*
 * Opens and closes the settings column and the home button, with two pieces and one gate as its
 * state. Closed means no pieces; while they slide out the pieces exist but canRemoveSettingOpts is
 * false; at rest the gate is true; while they slide back it is false again. Presses can close the
 * drop-down only while the gate is true, and a new opening waits until the pieces are gone.
 */
#include "game/dressup/SettingsDropDown.h"

#include <array>
#include <string_view>

#include "game/dressup/LevelServices.h"
#include "game/shell/ClipClass.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

// A press on one of these leaves the open drop-down open: they act on it, or take the level on.
constexpr std::array<std::string_view, 6> kKeepOpen{"btnHome",   "btnSelection", "btnRandom",
                                                    "btnCamera", "btnDone",      "btnNext"};

}  // namespace

// The level and the gates are held by reference, so both must still exist whenever a method runs.
SettingsDropDown::SettingsDropDown(rt::DisplayObjectContainer& level, DressUpGates& gates)
    : level_(level), gates_(gates) {}

// Looks the child up anew on each call; callers test the result before they dereference it.
std::shared_ptr<rt::DisplayObject> SettingsDropDown::child(const char* name) const {
    return level_.getChildByName(name);
}

void SettingsDropDown::open() {
    if (settingOptions_ || settingHome_) return;  // still rolling up
    auto button = child("btnSetting");
    auto random = child("btnRandom");
    playLevelSound(KVSoundController::SOUND_ICONAPPEAR);
    // The button stays deaf until afterClose turns it on again.
    if (button) button->mouseEnabled = false;

    settingOptions_ = createClip("SettingOptions");
    settingOptions_->x = kOptionsX;
    settingOptions_->y = kOptionsClosedY;
    level_.addChild(settingOptions_);
    settingOptions_->setMask(child("maskMC"));

    settingHome_ = createClip("SettingHome");
    settingHome_->x = kHomeCreatedX;
    settingHome_->y = kHomeY;
    level_.addChild(settingHome_);
    // The two new pieces were added above the settings button; raising it to the last index lets
    // them slide out from behind it.
    if (button) level_.setChildIndex(button.get(), level_.numChildren() - 1);
    settingHome_->setMask(child("maskMC2"));

    // The tweens hold only a weak pointer, so a slide that ends after this object has gone does
    // nothing.
    std::weak_ptr<SettingsDropDown> weak = weak_from_this();
    auto unrolled = [weak] {
        if (auto self = weak.lock()) {
            self->gates_.canRemoveSettingOpts = true;
            self->photoBuffers_.emplace();
        }
    };
    auto* juggler = rt::env().juggler;
    // Without a clock nothing slides, and the open state is reached within this call.
    if (!juggler) return unrolled();
    // The column takes 0.3 s and the home button 0.2 s, so the completion step hangs on the
    // column, when both are at rest.
    juggler->to(settingOptions_, kUnrollSeconds, {{rt::TweenProp::Y, kOptionsOpenY}},
                {.ease = rt::Ease::CubicOut, .onComplete = unrolled});
    if (random)
        juggler->to(random, kUnrollSeconds, {{rt::TweenProp::Y, kRandomOpenY}},
                    {.ease = rt::Ease::CubicOut});
    juggler->to(settingHome_, kHomeSeconds, {{rt::TweenProp::X, kHomeOpenX}},
                {.ease = rt::Ease::CubicOut});
}

// Climbs from the pressed object to the root, so a press on a part nested in either piece counts
// as inside.
bool SettingsDropDown::insideTheDropDown(const rt::DisplayObject& object) const {
    for (const rt::DisplayObject* at = &object; at; at = at->parent())
        if (at == settingOptions_.get() || at == settingHome_.get()) return true;
    return false;
}

void SettingsDropDown::closeOnPress(const rt::DisplayObject& pressed) {
    if (!gates_.canRemoveSettingOpts || !settingOptions_ || !settingHome_) return;
    // Only the pressed object's own name is compared, not those of its parents.
    for (std::string_view name : kKeepOpen)
        if (pressed.name == name) return;
    if (insideTheDropDown(pressed)) {
        closeOnRelease_ = true;
        return;
    }
    close();
}

void SettingsDropDown::closeOnRelease() {
    if (!closeOnRelease_) return;
    // Cleared before the test, so a held-back roll-up that is no longer possible is forgotten and
    // cannot fire on a later release.
    closeOnRelease_ = false;
    if (gates_.canRemoveSettingOpts && settingOptions_ && settingHome_) close();
}

void SettingsDropDown::close() {
    playLevelSound(KVSoundController::SOUND_ICONAPPEAR);
    // Lowered before the slide starts, so another press during the 0.3 s cannot start a second
    // roll-up.
    gates_.canRemoveSettingOpts = false;
    std::weak_ptr<SettingsDropDown> weak = weak_from_this();
    auto rolledUp = [weak] {
        if (auto self = weak.lock()) self->afterClose();
    };
    auto* juggler = rt::env().juggler;
    if (!juggler) return rolledUp();
    juggler->to(settingHome_, kHomeSeconds, {{rt::TweenProp::X, kHomeClosedX}},
                {.ease = rt::Ease::CubicOut});
    if (auto random = child("btnRandom"))
        juggler->to(random, kUnrollSeconds, {{rt::TweenProp::Y, kRandomRestY}},
                    {.ease = rt::Ease::CubicOut});
    juggler->to(settingOptions_, kUnrollSeconds, {{rt::TweenProp::Y, kOptionsClosedY}},
                {.ease = rt::Ease::CubicOut, .onComplete = rolledUp});
}

void SettingsDropDown::afterClose() {
    // Shared by the end of the slide and by removeAtOnce. It also works when nothing is open,
    // since empty pieces are skipped.
    photoBuffers_.reset();
    // The loop goes over the addresses of the members, so the reset empties the members themselves
    // and open can build them again.
    for (auto* piece : {&settingOptions_, &settingHome_}) {
        if (!*piece) continue;
        (*piece)->setMask(nullptr);
        (*piece)->removeFromParent();
        piece->reset();
    }
    if (auto button = child("btnSetting")) button->mouseEnabled = true;
}

void SettingsDropDown::removeAtOnce() {
    // The slides are killed first: an unroll that completed later would raise the gate and make
    // photo buffers for a drop-down that is gone.
    if (auto* juggler = rt::env().juggler)
        for (auto* piece : {&settingOptions_, &settingHome_})
            if (*piece) juggler->killTweensOf(**piece);
    gates_.canRemoveSettingOpts = false;
    closeOnRelease_ = false;
    afterClose();
}

}  // namespace kv
