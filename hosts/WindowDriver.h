#pragma once

#include "runtime/automation/ScriptRunner.h"

namespace platform {
class Services;
}

namespace rt {

class AppCore;
class FrameLoop;
class FramePacer;
class Renderer;

// Runs a script in a real window, in real time: each logical frame the script waits for is a
// frame of the window's own loop, drawn and paced as without a script, and the window's own
// input still reaches the game meanwhile. A closed window ends the script.
class WindowDriver final : public automation::Driver {
  public:
    WindowDriver(AppCore& core, FrameLoop& loop, FramePacer& pacer, Renderer& renderer,
                 platform::Services& services);

    Stage& stage() override;
    void stepFrames(int frames) override;
    int frameRate() const override;
    void backKey() override;
    void activate() override;
    void deactivate() override;
    // The stage as a player sees it, at the stage's size (480 x 800).
    bool screenshot(const std::string& file, std::string& error) override;
    bool dump(const std::string& file, std::string& error) override;
    bool exitRequested() const override;

  private:
    AppCore& core_;
    FrameLoop& loop_;
    FramePacer& pacer_;
    Renderer& renderer_;
    platform::Services& services_;
    bool closed_ = false;
};

}  // namespace rt
