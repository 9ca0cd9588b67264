#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {

class DisplayObject;

// What the host hands the app as it starts it.
struct AppLaunch {
    std::string portal;  // the distribution channel; empty when the host names none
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
};

}  // namespace rt
