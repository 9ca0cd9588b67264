// runApp in a browser: the page's canvas, its services and the browser's animation frames;
// or, when the page's address names a script, the same headless run as on the desktop, whose
// end goes back to the page.
#include <iostream>
#include <memory>
#include <sstream>

#include "hosts/FrameLoop.h"
#include "hosts/HeadlessHost.h"
#include "hosts/HeadlessRun.h"
#include "hosts/RunApp.h"
#include "platform/web/MainLoop.h"
#include "platform/web/PageFunctions.h"
#include "platform/web/WebServices.h"
#include "platform/web/WebWindow.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

constexpr int kBadInput = 2;
// Where the page puts the compiled art in the program's file system.
constexpr const char* kPackedAssets = "/assets";

// Everything the game needs while the page shows it; made once and kept to the end.
struct WebGame {
    explicit WebGame(const HostSettings& settings) : services("kivaro"), core(settings, services) {}

    platform::WebServices services;
    AppCore core;
    std::unique_ptr<platform::Window> window;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<FrameLoop> loop;
};

const char* noEnvironment(const char*) {
    return nullptr;
}

// Runs the script at once (its frames take no time) and hands its end to the page: the exit
// code, the dump as a dump file would hold it and what went wrong, which also goes to the
// console.
int runScriptForPage(const HostSettings& settings, const AppDefinition& app) {
    std::ostringstream errors;
    std::string dump = "null";
    std::vector<automation::Command> commands;
    const int code =
        !readScript(settings, app, commands, errors)
            ? kBadInput
            : runHeadless(settings, app, commands, errors,
                          [&dump](const HeadlessHost& host) { dump = host.snapshot().dump(); });
    std::cerr << errors.str();
    kv_script_ended(code, dump.c_str(), errors.str().c_str());
    return code;
}

}  // namespace

int runApp(int argc, char** argv, const AppDefinition& app, const HostSettings& defaults,
           const std::string& /*galleryFolderName*/) {
    // The page hands over what its address asks for as flags (the portal, a seed).
    std::vector<std::string> args(argv + 1, argv + argc);
    SettingsResult read = parseHostSettings(args, defaults, noEnvironment);
    if (!read.error.empty()) {
        std::cerr << read.error << "\n";
        return kBadInput;
    }
    if (read.settings.assetsFolder.empty()) read.settings.assetsFolder = kPackedAssets;
    // Anyone can write an address: a portal the game does not know is left out, and the game
    // starts as it does by itself.
    if (!read.settings.portal.empty() && !app.knowsPortal(read.settings.portal)) {
        std::cerr << "the page's portal '" << read.settings.portal
                  << "' is not one the game knows: it is left out\n";
        read.settings.portal.clear();
    }
    if (!read.settings.benchScene.empty() && !app.benchScenes.contains(read.settings.benchScene)) {
        std::cerr << "the page's bench scene '" << read.settings.benchScene
                  << "' is not one the game has: the game starts as it does by itself\n";
        read.settings.benchScene.clear();
    }
    if (read.settings.headless) return runScriptForPage(read.settings, app);
    auto window = platform::createWebWindow("#canvas");
    if (!window) {
        std::cerr << "this browser has no WebGL\n";
        return 1;
    }
    auto game = std::make_unique<WebGame>(read.settings);
    game->window = std::move(window);
    platform::Size drawable = game->window->drawableSize();
    game->renderer = std::make_unique<Renderer>(drawable.width, drawable.height);
    // The page fetched the art of one scale: the one that suits the canvas, or the other when
    // that one could not be had (offline, with the other kept from an earlier visit).
    const int suited = Renderer::atlasScaleFor(drawable.width, drawable.height);
    std::string error;
    std::string otherError;
    if (!game->core.loadAssets(suited, error) && !game->core.loadAssets(3 - suited, otherError)) {
        std::cerr << error << "\n";
        return 1;
    }
    game->core.setRenderer(game->renderer.get());
    game->core.start(app);
    game->services.setKeepAwake(true);
    game->loop =
        std::make_unique<FrameLoop>(game->core, *game->window, *game->renderer, game->services);
    platform::runEveryAnimationFrame([kept = game.release()] {
        const bool going = kept->loop->step();
        kv_frame_shown(kept->core.frame(), kept->core.benchLoad());
        return going;
    });
    return 0;
}

}  // namespace rt
