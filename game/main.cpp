// The game's program: the desktop window, or headless with --headless (docs/automation.md).
#include "game/shell/BuildSettings.h"
#include "game/shell/Kivaro.h"
#include "runtime/host/RunApp.h"

int main(int argc, char** argv) {
    rt::AppDefinition app;
    app.name = "Kivaro";
    app.makeRoot = [](const rt::HostSettings& settings) {
        auto shell = std::make_shared<kv::Kivaro>(settings.portal);
        return shell;
    };
    rt::HostSettings defaults;
    defaults.frameRate = kv::buildSettings().value("frameRate", 30);
    return rt::runApp(argc, argv, app, defaults,
                      kv::buildSettings().value("galleryFolder", "Kivaro"));
}
