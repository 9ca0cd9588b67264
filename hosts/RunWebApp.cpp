// runApp in a browser: the page's canvas, its services and the browser's animation frames.
#include <iostream>
#include <memory>

#include "hosts/FrameLoop.h"
#include "hosts/RunApp.h"
#include "platform/web/MainLoop.h"
#include "platform/web/WebServices.h"
#include "platform/web/WebWindow.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

constexpr int kBadInput = 2;
// Where the asset pack puts the compiled art in the page's file system.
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
    auto window = platform::createWebWindow("#canvas");
    if (!window) {
        std::cerr << "this browser has no WebGL\n";
        return 1;
    }
    auto game = std::make_unique<WebGame>(read.settings);
    game->window = std::move(window);
    platform::Size drawable = game->window->drawableSize();
    game->renderer = std::make_unique<Renderer>(drawable.width, drawable.height);
    std::string error;
    if (!game->core.loadAssets(Renderer::atlasScaleFor(drawable.width, drawable.height), error)) {
        std::cerr << error << "\n";
        return 1;
    }
    game->core.setRenderer(game->renderer.get());
    game->core.start(app);
    game->services.setKeepAwake(true);
    game->loop =
        std::make_unique<FrameLoop>(game->core, *game->window, *game->renderer, game->services);
    platform::runEveryAnimationFrame([kept = game.release()] { return kept->loop->step(); });
    return 0;
}

}  // namespace rt
