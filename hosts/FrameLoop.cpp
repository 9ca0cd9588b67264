#include "hosts/FrameLoop.h"

#include <algorithm>

#include "hosts/AppCore.h"
#include "platform/Services.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

// Hands the window's events to the stage.
class StageInput final : public platform::EventSink {
  public:
    StageInput(Stage& stage, Renderer& renderer, FrameChanges& changes, bool& closed)
        : stage_(stage), renderer_(renderer), changes_(changes), closed_(closed) {}

    void pointerDown(float x, float y, int id) override { stage_.pointerDown(x, y, id); }
    void pointerMove(float x, float y, int id) override { stage_.pointerMove(x, y, id); }
    void pointerUp(float x, float y, int id) override { stage_.pointerUp(x, y, id); }
    void backKey() override { stage_.keyDown(KeyCode::Back); }
    void activated() override {
        changes_.forget();
        stage_.activate();
    }
    void deactivated() override { stage_.deactivate(); }
    void resized(int width, int height) override { renderer_.setDrawableSize(width, height); }
    void exposed() override { changes_.forget(); }
    void quit() override { closed_ = true; }

  private:
    Stage& stage_;
    Renderer& renderer_;
    FrameChanges& changes_;
    bool& closed_;
};

// A long stall (a breakpoint, a suspended laptop, a tab in the background) does not make the
// game race ahead.
constexpr double kLongestStepSeconds = 0.25;

}  // namespace

FrameLoop::FrameLoop(AppCore& core, platform::Window& window, Renderer& renderer,
                     platform::Services& services)
    : core_(core),
      window_(window),
      renderer_(renderer),
      services_(services),
      lastMs_(services.nowMs()) {}

bool FrameLoop::step() {
    if (closed_ || services_.exitRequested()) return false;
    StageInput input(core_.stage(), renderer_, changes_, closed_);
    window_.pollEvents(input);
    if (closed_) return false;
    double nowMs = services_.nowMs();
    double elapsed = std::clamp((nowMs - lastMs_) / 1000.0, 0.0, kLongestStepSeconds);
    lastMs_ = nowMs;
    owedSeconds_ += elapsed;
    const double frameSeconds = 1.0 / core_.settings().frameRate;
    while (owedSeconds_ >= frameSeconds) {
        core_.tickFrame();
        owedSeconds_ -= frameSeconds;
        if (services_.exitRequested()) return false;
    }
    core_.advanceClock(elapsed);
    window_.setCursor(core_.stage().wantsHandCursor() ? platform::Cursor::Hand
                                                      : platform::Cursor::Arrow);
    // A frame that would show what the window shows already is not drawn again. While a tween
    // is under way it is drawn without looking: a tween nearly always moves something, and
    // looking walks the whole stage. The frame in which the last tween ends is looked at, so
    // that the still frames after it are known.
    if (core_.juggler().moving()) {
        changes_.forget();
    } else if (!changes_.changed(core_.stage(), renderer_)) {
        return true;
    }
    renderer_.render(core_.stage());
    window_.swap();
    return true;
}

}  // namespace rt
