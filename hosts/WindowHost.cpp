#include "hosts/WindowHost.h"

#include <algorithm>
#include <chrono>
#include <ostream>

#include "platform/Window.h"
#include "platform/gallery/PicturesFolder.h"
#include "platform/sdl/DesktopServices.h"
#include "platform/sdl/SdlWindow.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

// Hands the window's events to the stage.
class StageInput final : public platform::EventSink {
  public:
    StageInput(Stage& stage, Renderer& renderer) : stage_(stage), renderer_(renderer) {}

    void pointerDown(float x, float y, int id) override { stage_.pointerDown(x, y, id); }
    void pointerMove(float x, float y, int id) override { stage_.pointerMove(x, y, id); }
    void pointerUp(float x, float y, int id) override { stage_.pointerUp(x, y, id); }
    void backKey() override { stage_.keyDown(KeyCode::Back); }
    void activated() override { stage_.activate(); }
    void deactivated() override { stage_.deactivate(); }
    void resized(int width, int height) override { renderer_.setDrawableSize(width, height); }
    void quit() override { quitting = true; }

    bool quitting = false;

  private:
    Stage& stage_;
    Renderer& renderer_;
};

}  // namespace

int runInWindow(const HostSettings& settings, const AppDefinition& app,
                const std::string& galleryFolderName, std::ostream& errors) {
    platform::WindowOptions options;
    options.title = app.name;
    options.size = {settings.windowWidth, settings.windowHeight};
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
    std::string error;
    if (!core.loadAssets(Renderer::atlasScaleFor(drawable.width, drawable.height), error)) {
        errors << error << "\n";
        return 1;
    }
    core.setRenderer(&renderer);
    core.start(app);
    services.setKeepAwake(true);

    StageInput input(core.stage(), renderer);
    using Clock = std::chrono::steady_clock;
    const double frameSeconds = 1.0 / settings.frameRate;
    auto last = Clock::now();
    double owed = 0;
    while (!input.quitting && !services.exitRequested()) {
        window->pollEvents(input);
        auto now = Clock::now();
        // A long stall (a breakpoint, a suspended laptop) does not make the game race ahead.
        double elapsed = std::min(std::chrono::duration<double>(now - last).count(), 0.25);
        last = now;
        owed += elapsed;
        while (owed >= frameSeconds && !services.exitRequested()) {
            core.tickFrame();
            owed -= frameSeconds;
        }
        core.advanceClock(elapsed);
        window->setCursor(core.stage().wantsHandCursor() ? platform::Cursor::Hand
                                                         : platform::Cursor::Arrow);
        renderer.render(core.stage());
        window->swap();
    }
    services.setKeepAwake(false);
    core.setRenderer(nullptr);
    return services.exitRequested().value_or(0);
}

}  // namespace rt
