// The game's program: the desktop window, or headless with --headless (docs/automation.md).
#include "game/shell/BuildSettings.h"
#include "game/shell/GameApp.h"
#include "hosts/RunApp.h"

int main(int argc, char** argv) {
    rt::HostSettings defaults;
    defaults.frameRate = kv::buildSettings().value("frameRate", 30);
    rt::AppDefinition app = kv::gameApp();
    app.version = KV_VERSION;
    return rt::runApp(argc, argv, app, defaults,
                      kv::buildSettings().value("galleryFolder", "Kivaro"));
}
