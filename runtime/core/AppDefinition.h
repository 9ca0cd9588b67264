#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;

// What the host hands the app as it starts it.
struct AppLaunch {
    std::string portal;  // the distribution channel; empty when the host names none
};

// A scene the app opens at once and holds at its heaviest, so that its frames can be timed
// (--bench NAME).
struct BenchScene {
    // Sets the scene up on the app's root, after the app's first frame.
    std::function<void(DisplayObject& root)> open;
    // After every later frame: keeps the scene from moving on.
    std::function<void(DisplayObject& root)> hold;
    // How many moving things the scene shows now (what the timing is of).
    std::function<int(DisplayObject& root)> load;
};

// What a host needs to know of the app it runs.
struct AppDefinition {
    std::string name;     // the window's title
    std::string version;  // what --version prints after the name
    // Makes the app's root object; called once the stage, the juggler, the sounds and the art
    // are ready (rt::env() holds them).
    std::function<std::shared_ptr<DisplayObject>(const AppLaunch&)> makeRoot;
    // The script that --autoplay runs: one whole game.
    std::string autoplayScript;
    // The distribution channels the app knows, for hosts that take the portal from outside
    // (a web page's address) and hand over only a known one.
    std::vector<std::string> portals;
    // The scenes --bench can open, by name.
    std::map<std::string, BenchScene> benchScenes;

    bool knowsPortal(const std::string& code) const {
        return std::find(portals.begin(), portals.end(), code) != portals.end();
    }
};

}  // namespace rt
