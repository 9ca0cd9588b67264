/*
 * Fills in the definition a host runs the game from, with a factory that builds a new shell on
 * each call, and finds that shell again by testing the type of the stage's direct children.
 */
#include "game/shell/GameApp.h"

#include "game/links/URLHandler.h"
#include "game/shell/AutoplayScript.h"
#include "game/shell/BenchScenes.h"
#include "game/shell/Kivaro.h"

namespace kv {

rt::AppDefinition gameApp() {
    rt::AppDefinition app;
    app.name = "Kivaro";
    app.makeRoot = [](const rt::AppLaunch& launch) {
        return std::make_shared<Kivaro>(launch.portal);
    };
    app.autoplayScript = autoplayScript();
    app.portals = URLHandler::portals();
    app.benchScenes = benchScenes();
    return app;
}

std::shared_ptr<Kivaro> shellOn(const rt::Stage& stage) {
    for (const auto& child : stage.children())
        if (auto shell = std::dynamic_pointer_cast<Kivaro>(child)) return shell;
    return nullptr;
}

}  // namespace kv
