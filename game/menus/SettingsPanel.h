#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display/MovieClip.h"

namespace kv {

// The welcome screen's settings panel (library class `SettingOptions1`): instructions,
// credits, rating and more games, and the music and effects toggles. A new panel is made for
// every opening, so its toggles show the sound choices as they are now.
class SettingsPanel : public rt::MovieClip {
  public:
    explicit SettingsPanel(std::shared_ptr<const rt::Timeline> timeline);

    // The panel waits below the screen and rises to its open place, at the right-hand edge.
    static constexpr float kX = 430;
    static constexpr float kHiddenY = 880;
    static constexpr float kOpenY = 542;

    // A new panel, named "settingOptions", at its hidden place.
    static std::shared_ptr<SettingsPanel> create();

    // Whether `name` is one of the panel's own controls: a press on one leaves the panel open.
    static bool isOwnControl(const std::string& name);

    // Slides the panel to `toY` and runs `onArrive` when it is there.
    void slideTo(float toY, std::function<void()> onArrive);
};

}  // namespace kv
