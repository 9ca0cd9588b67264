#pragma once

#include <string>
#include <utility>
#include <vector>

#include "GameFixture.h"
#include "game/shell/Screen.h"

// The game on its welcome screen, with what the menu tests read: the effects played, the
// screens up and the settings panel.
class MenuTest : public GameTest {
  protected:
    // The first visit's title: 10 frames, then 0.5 + 0.7 + 0.8 + 0.7 seconds at 30 frames a
    // second.
    static constexpr int kTitleFrames = 10 + (5 + 7 + 8 + 7) * 3;

    // Lets the first visit's title come in and finish.
    void waitForTitle() { frames(kTitleFrames + 3); }

    // Opens the settings panel and lets it arrive.
    void openPanel() { run("tap btnSetting\nwait 12\n"); }
    rt::DisplayObject* panel() { return find("settingOptions"); }

    // The effects played since the log was cleared, as (id, frame).
    std::vector<std::pair<int, int>> effects() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& entry : logOf("sound"))
            if (entry["group"] == "effect") out.emplace_back(entry["id"], entry["frame"]);
        return out;
    }
    int timesPlayed(int id) const {
        int count = 0;
        for (const auto& [played, frame] : effects())
            count += played == id;
        return count;
    }
    bool effectPlayed(int id) const { return timesPlayed(id) > 0; }

    // The screens on the shell's display list now.
    int screensUp() {
        int count = 0;
        for (const auto& child : shell().children())
            if (dynamic_cast<kv::Screen*>(child.get())) ++count;
        return count;
    }
};
