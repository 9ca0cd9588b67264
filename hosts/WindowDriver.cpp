/*
 * Lets a script steer a running window by passing its requests on to the stage, the frame loop and
 * the renderer. It holds only references to them, so they must outlive it. Once the loop stops,
 * `closed_` stays set and the driver reports that the script should end.
 */
#include "hosts/WindowDriver.h"

#include "hosts/AppCore.h"
#include "hosts/FrameLoop.h"
#include "hosts/FramePacer.h"
#include "hosts/ScriptRecords.h"
#include "platform/Services.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/Renderer.h"

namespace rt {

namespace {

constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFF;
// The window's drawable may be larger than the stage; its picture is smoothed down to it.
constexpr int kScreenshotSupersample = 2;

}  // namespace

WindowDriver::WindowDriver(AppCore& core, FrameLoop& loop, FramePacer& pacer, Renderer& renderer,
                           platform::Services& services)
    : core_(core), loop_(loop), pacer_(pacer), renderer_(renderer), services_(services) {}

Stage& WindowDriver::stage() {
    return core_.stage();
}

void WindowDriver::stepFrames(int frames) {
    // Counts the core's frames, not loop steps: from frame 100, asking for 5 runs until 105.
    const long until = core_.frame() + frames;
    while (!closed_ && core_.frame() < until) {
        // No wait follows a loop that has stopped, and later calls return at once.
        if (!loop_.step()) {
            closed_ = true;
            break;
        }
        pacer_.waitForNextFrame();
    }
}

int WindowDriver::frameRate() const {
    return core_.settings().frameRate;
}

void WindowDriver::backKey() {
    core_.stage().keyDown(KeyCode::Back);
}

void WindowDriver::activate() {
    core_.stage().activate();
}

void WindowDriver::deactivate() {
    core_.stage().deactivate();
}

bool WindowDriver::screenshot(const std::string& file, std::string& error) {
    Stage& stage = core_.stage();
    const int width = static_cast<int>(stage.stageWidth());
    const int height = static_cast<int>(stage.stageHeight());
    BitmapData picture(width, height, false, kOpaqueWhite);
    // Draws the stage afresh at its own size, whatever the window's.
    renderer_.drawToBitmap(stage, picture, {}, kScreenshotSupersample);
    return writePicture(file, width, height, picture.straightRgba(), error);
}

bool WindowDriver::dump(const std::string& file, std::string& error) {
    return writeDump(file, appSnapshot(core_, services_.nowMs()), error);
}

bool WindowDriver::exitRequested() const {
    // Either a closed window or an exit asked of the services ends the script.
    return closed_ || services_.exitRequested().has_value();
}

}  // namespace rt
