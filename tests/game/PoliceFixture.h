#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/audio/KVSoundController.h"
#include "game/dressup/ItemPanels.h"
#include "game/dressup/KVPoliceProffession.h"
#include "game/levels/KVContainer.h"

// The police level, opened from the board with a tap on the police officer, played through the
// automation's input at the real places of named objects and read back from the dump.
class PoliceTest : public GameTest {
  protected:
    // Opens the board (without its first slide) and taps the police officer; with `ready`, lets
    // the entrance and the first panel arrive.
    void openLevel(bool ready = true) {
        frames(1);
        kv::Kivaro::SHOW_AUTOPAN = false;
        shell().createSelectionScreen();
        run("tap police\n");
        ASSERT_NE(level(), nullptr);
        if (!ready) return;
        ASSERT_TRUE(waitUntil([&] { return level()->gates.canPick; }, 200));
    }

    kv::KVPoliceProffession* level() {
        if (!shell().container()) return nullptr;
        return dynamic_cast<kv::KVPoliceProffession*>(shell().container()->step().get());
    }
    // The level's part of the dump, and the shell's look.
    nlohmann::json state() {
        return rt::automation::EventLog::instance().state()["KVPoliceProffession"];
    }
    nlohmann::json look() {
        return rt::automation::EventLog::instance().state()["Kivaro"]["policeLook"];
    }

    // Frames pass until `done` holds; false when it never does within `limit` frames.
    bool waitUntil(const std::function<bool()>& done, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }

    static std::string at(float x, float y) {
        std::ostringstream out;
        out << x << ' ' << y;
        return out.str();
    }
    float centreX(const std::string& path) {
        rt::DisplayObject* object = find(path);
        return object ? rt::automation::tapPoint(*object).x : -1e6f;
    }

    // A finger that takes hold at `fromX` on the open strip, drags it across to `toX` and lets
    // go above the strip after resting, so that the strip stays where the finger left it.
    void dragStrip(float fromX, float toX, float y = 750) {
        std::string script = "press " + at(fromX, y) + "\n";
        const int steps = std::max(1, int(std::abs(toX - fromX) / 30));
        for (int i = 1; i <= steps; ++i)
            script +=
                "wait 1\nmove " + at(fromX + (toX - fromX) * float(i) / float(steps), y) + "\n";
        for (int i = 0; i < 3; ++i)
            script += "wait 2\nmove " + at(toX, kAboveTheStrip) + "\n";
        script += "wait 2\nrelease " + at(toX, kAboveTheStrip) + "\nwait 2\n";
        run(script);
    }

    // Scrolls the open strip until the tile at `path` stands well inside the screen.
    void bringIntoView(const std::string& path, const char* holderName) {
        for (int tries = 0; tries < 12; ++tries) {
            const float x = centreX(path);
            if (x >= 60 && x <= 420) return;
            // Take hold of the tile nearest the place the finger starts from.
            const float shift = std::clamp(240 - x, -300.0f, 300.0f);
            const float start = shift < 0 ? 400.0f : 80.0f;
            const float from = nearestTile(holderName, start);
            dragStrip(from, from + shift);
        }
        FAIL() << path << " never came into view";
    }
    float nearestTile(const char* holderName, float x) {
        auto* holder = find(holderName)->asContainer();
        auto* strip = holder->getChildAt(0)->asContainer();
        float best = x;
        float distance = 1e9f;
        for (const auto& tile : strip->children()) {
            if (tile->name.empty()) continue;
            const float centre = rt::automation::tapPoint(*tile).x;
            if (std::abs(centre - x) < distance) distance = std::abs(centre - x), best = centre;
        }
        return best;
    }

    // Opens the category whose option carries `label` ("fr_top"), going back first from an
    // item panel, and lets its items arrive.
    void openCategory(const std::string& label) {
        if (level()->panels()->itemHolder()) {
            if (level()->currentSelection() == label) return;
            run("tap btnBack\n");
            ASSERT_TRUE(waitUntil([&] { return level()->gates.canRemovePannel; }));
        }
        std::string option;
        for (int n = 1; n <= 10; ++n) {
            auto* clip = dynamic_cast<rt::MovieClip*>(find("mc/opt" + std::to_string(n)));
            if (clip && clip->currentLabel() == label) option = "mc/opt" + std::to_string(n);
        }
        ASSERT_FALSE(option.empty()) << label;
        bringIntoView(option, "mc");
        run("tap " + option + "\n");
        ASSERT_TRUE(waitUntil([&] { return level()->gates.canRemoveSubPannel; }));
    }

    // The category label of an item key, by the key's first letters.
    static std::string categoryOf(const std::string& key) {
        static const std::map<std::string, std::string> prefixes{
            {"hair", "fr_hair"},     {"cap", "fr_cap"},     {"top", "fr_top"},
            {"bottom", "fr_bottom"}, {"dress", "fr_dress"}, {"shoes", "fr_shoes"},
            {"lhs", "fr_LHS"},       {"rhs", "fr_RHS"},     {"ground", "fr_ground"},
            {"bg", "fr_bg"}};
        for (const auto& [prefix, label] : prefixes)
            if (key.starts_with(prefix)) return label;
        return "";
    }

    // Picks an item as a child does: its category, a scroll to its tile, a tap on it.
    void pick(const std::string& key) {
        openCategory(categoryOf(key));
        bringIntoView("mc2/" + key, "mc2");
        run("tap mc2/" + key + "\n");
    }

    // The baby voices of the pick feedback played since the log was cleared.
    int voices() const {
        int count = 0;
        for (const auto& entry : logOf("sound")) {
            const int id = entry["id"];
            count += entry["group"] == "effect" && id >= kv::KVSoundController::SOUND_EXPRESSION1 &&
                     id <= kv::KVSoundController::SOUND_EXPRESSION7;
        }
        return count;
    }
    int sparkleSounds() const {
        using kv::KVSoundController;
        return timesPlayed(KVSoundController::SOUND_SPARKLE1) +
               timesPlayed(KVSoundController::SOUND_SPARKLE2) +
               timesPlayed(KVSoundController::SOUND_SPARKLE3);
    }
    int timesPlayed(int id) const {
        int count = 0;
        for (const auto& entry : logOf("sound"))
            count += entry["group"] == "effect" && entry["id"] == id;
        return count;
    }

    static constexpr float kAboveTheStrip = 688;
};
