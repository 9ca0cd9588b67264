#pragma once

#include <functional>
#include <memory>

#include "game/shell/Screen.h"

namespace kv {

class SettingsPanel;

// The welcome screen: the game's title, the big play button and the settings button with its
// panel. The first welcome screen of a run assembles its title in a short show with sounds and
// takes no clicks until the show is over; every later one opens at rest and works at once.
class KVWelcome : public Screen {
  public:
    explicit KVWelcome(std::shared_ptr<const rt::Timeline> timeline);

    // Frames the first visit waits before its title starts to come in.
    static constexpr int kShowDelayFrames = 10;

    void init() override;
    void remove() override;

  private:
    void handleClick(rt::Event& event);
    void handleDown(rt::Event& event);
    void handleEnter(rt::Event& event);

    void onTitleComplete();
    void openSettings();
    void onSettingsOpened();
    void closeSettings();
    void onSettingsClosed();
    // Runs `step` of this screen later, unless the screen has gone by then.
    std::function<void()> later(void (KVWelcome::*step)());

    bool canShow = false;               // the first visit's frame counter is running
    int showCntr = 0;                   // frames counted so far
    bool canPick = false;               // clicks are taken
    bool canRemoveSettingOpts = false;  // the settings panel is fully open and may close
    std::shared_ptr<SettingsPanel> settingOptions;
};

}  // namespace kv
