/*
 * Builds the settings panel at its hidden position and moves it up or down with a tween, reporting
 * the arrival through a callback. Adding the panel to a screen, masking it and removing it again
 * are left to the caller.
 */
#include "game/menus/SettingsPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "game/menus/MoreGamesClip.h"
#include "game/shell/ClipClass.h"
#include "runtime/core/Env.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

constexpr double kSlideSeconds = 0.3;

// The buttons and toggle buttons of the panel.
constexpr std::array<const char*, 8> kOwnControls = {
    "btnMoreGames", "btnCredits", "btnRateUs", "btnInstructions", "s1", "s2", "s3", "s4"};

}  // namespace

SettingsPanel::SettingsPanel(std::shared_ptr<const rt::Timeline> timeline)
    : rt::MovieClip(std::move(timeline)) {
    // Wired once per panel during construction, when the panel has no parent yet; the click
    // handler looks for the shell later.
    if (auto moreGames = getChildByName("moreGames")) openMoreGamesOnClick(*moreGames);
}

std::shared_ptr<SettingsPanel> SettingsPanel::create() {
    auto panel = createClip<SettingsPanel>("SettingOptions1");
    panel->name = "settingOptions";
    panel->x = kX;
    panel->y = kHiddenY;
    return panel;
}

bool SettingsPanel::isOwnControl(const std::string& name) {
    return std::find(kOwnControls.begin(), kOwnControls.end(), name) != kOwnControls.end();
}

void SettingsPanel::slideTo(float toY, std::function<void()> onArrive) {
    // shared_from_this() needs a panel owned by a shared_ptr, as create() returns it.
    rt::env().juggler->to(std::static_pointer_cast<SettingsPanel>(shared_from_this()),
                          kSlideSeconds, {{rt::TweenProp::Y, toY}},
                          {.ease = rt::Ease::CubicOut, .onComplete = std::move(onArrive)});
}

}  // namespace kv
