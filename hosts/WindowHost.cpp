/*
 * Opens a window, builds the app core and a renderer on its GL context, then runs frames until the
 * loop ends or the script has run. The art loads on another thread while the window is made, is
 * checked against the real drawable, and goes to the core before the app starts. The locals refer
 * to one another, so their order of declaration is also their order of lifetime. A failing script
 * decides the exit code first, then a failed dump, then the code the app asked for.
 */
#include "hosts/WindowHost.h"

#include <future>
#include <ostream>

#include "hosts/FrameLoop.h"
#include "hosts/FramePacer.h"
#include "hosts/ScriptRecords.h"
#include "hosts/WindowDriver.h"
#include "platform/gallery/PicturesFolder.h"
#include "platform/sdl/DesktopServices.h"
#include "platform/sdl/SdlWindow.h"
#include "runtime/render/Renderer.h"

namespace rt {

int runInWindow(const HostSettings& settings, const AppDefinition& app,
                const std::vector<automation::Command>& script,
                const std::string& galleryFolderName, std::ostream& errors) {
    platform::WindowOptions options;
    options.title = app.name;
    options.size = {settings.windowWidth, settings.windowHeight};
    // The art loads beside the making of the window and its GL context, at the scale of the
    // window's size; a drawable of another size (more pixels than points) loads it again.
    std::future<AppCore::LoadedAssets> loading;
    options.sizeChosen = [&](platform::Size size) {
        const int scale = Renderer::atlasScaleFor(size.width, size.height);
        // The task refers to `settings`, and a future from std::async waits for its task when it
        // is destroyed. Even the early return below therefore lets the load finish before
        // `settings` can go.
        loading = std::async(std::launch::async,
                             [&settings, scale] { return AppCore::loadLibrary(settings, scale); });
    };
    auto window = platform::createSdlWindow(options);
    if (!window) {
        errors << "no window could be opened (is there a display?)\n";
        return 1;
    }
    std::string gallery = settings.galleryFolder.empty()
                              ? platform::galleryFolder(galleryFolderName)
                              : settings.galleryFolder;
    platform::DesktopServices services(gallery, "kivaro");
    AppCore core(settings, services);
    platform::Size drawable = window->drawableSize();
    Renderer renderer(drawable.width, drawable.height);
    const int scale = Renderer::atlasScaleFor(drawable.width, drawable.height);
    // The future is valid only if a size was announced while the window was made. The scale is
    // compared either way, and a mismatch loads the art on this thread.
    AppCore::LoadedAssets assets = loading.valid() ? loading.get() : AppCore::LoadedAssets{};
    if (assets.scale != scale) assets = AppCore::loadLibrary(settings, scale);
    std::string error;
    if (!core.useAssets(std::move(assets), error)) {
        errors << error << "\n";
        return 1;
    }
    core.setRenderer(&renderer);
    core.start(app);
    services.setKeepAwake(true);
    FrameLoop loop(core, *window, renderer, services);
    FramePacer pacer(window->refreshHz());
    int code = 0;
    if (script.empty()) {
        while (loop.step())
            pacer.waitForNextFrame();
    } else {
        WindowDriver driver(core, loop, pacer, renderer, services);
        code = automation::runScript(driver, script, errors);
    }
    if (!settings.dumpFile.empty() &&
        !writeDump(settings.dumpFile, appSnapshot(core, services.nowMs()), error)) {
        errors << error << "\n";
        // A script's own failure code is kept; 2 is used only when everything before the dump went
        // well.
        code = code != 0 ? code : 2;
    }
    services.setKeepAwake(false);
    // The renderer is declared after the core and so is destroyed before it; the core must not
    // keep the pointer.
    core.setRenderer(nullptr);
    return code != 0 ? code : services.exitRequested().value_or(0);
}

}  // namespace rt
