#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "hosts/AppCore.h"
#include "platform/headless/HeadlessServices.h"
#include "runtime/automation/ScriptRunner.h"

namespace platform {
class HeadlessGL;
}

namespace rt {

class Renderer;

// Runs the app without a window on a virtual clock: each logical frame moves the clock by one
// frame's time. Scripts drive it (automation::Driver); game tests drive it directly. Frames
// are not drawn unless the settings ask for it (drawEveryFrame); screenshots draw their own.
class HeadlessHost final : public automation::Driver {
  public:
    explicit HeadlessHost(const HostSettings& settings);
    ~HeadlessHost() override;

    // Loads the art at `artScale` (1 unless a benchmark draws at a display's size; 0: the scale
    // a window of the settings' size loads) and makes the app, drawing at the settings' window
    // size (480 x 800 when none is given); false with a message naming what is missing.
    bool start(const AppDefinition& app, std::string& error, int artScale = 1);

    Stage& stage() override { return core_->stage(); }
    void stepFrames(int frames) override;
    int frameRate() const override { return core_->settings().frameRate; }
    void backKey() override;
    void activate() override;
    void deactivate() override;
    bool screenshot(const std::string& file, std::string& error) override;
    bool dump(const std::string& file, std::string& error) override;
    bool exitRequested() const override { return services_->exitRequested().has_value(); }

    // The display tree, the app's fields and the log, as a dump writes them.
    nlohmann::json snapshot() const;
    // The screen as a player would see it: straight RGBA, 480 x 800 (or the drawable's size).
    std::vector<std::uint8_t> screenPixels();
    // For benchmarks that draw as a display of `width` x `height` pixels would: frames are
    // drawn at that size from then on.
    void resizeDrawable(int width, int height);
    // Null when no GL context could be made.
    Renderer* renderer() { return renderer_.get(); }
    int exitCode() const { return services_->exitRequested().value_or(0); }
    platform::HeadlessServices& services() { return *services_; }
    AppCore& core() { return *core_; }

  private:
    // Draws the stage offscreen and waits until GL has finished (--draw).
    void drawFrame();

    std::unique_ptr<platform::HeadlessServices> services_;
    std::unique_ptr<AppCore> core_;
    std::unique_ptr<platform::HeadlessGL> gl_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace rt
