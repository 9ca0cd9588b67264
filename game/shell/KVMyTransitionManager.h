#pragma once

#include <functional>
#include <memory>

#include "runtime/display/Bitmap.h"
#include "runtime/display/MovieClip.h"

namespace kv {

// The circular reveal: a picture of the new screen, seen through a circle that grows from the
// centre of the stage frame by frame until it covers it, then hands back to the shell.
class KVMyTransitionManager : public rt::MovieClip {
  public:
    using rt::MovieClip::MovieClip;

    // How much the circle's scale grows each frame, and the width at which it covers the stage.
    static constexpr float kGrowthPerFrame = 0.9f;
    static constexpr float kCoveringWidth = 1000;
    // A circle that cannot grow to cover the stage (missing from the art, no width, far too
    // small) ends the reveal at once or after this many frames, so the Back key comes back.
    static constexpr int kLongestFrames = 60;

    // Must run once the manager is on the shell: it takes the shell's circle. `drawPicture`
    // draws the new screen into `picture` on the frame after the tap, so the tap's frame, which
    // already draws the old screen's picture, does not draw a second whole screen; the circle
    // starts to grow on that next frame.
    void init(const std::shared_ptr<rt::BitmapData>& picture, int mode,
              std::function<void()> drawPicture = {});
    void run();

    int typeNumber = 0;
    std::shared_ptr<rt::Bitmap> bim1;
    std::shared_ptr<rt::DisplayObject> mainCircle;

  private:
    void onFrame(rt::Event& event);
    // Whether the circle covers the stage, or never will.
    bool done() const;
    void finish();
    // Draws the new screen's picture; the circle waits until it has run.
    void drawPictureOnce();
    std::function<void()> drawPicture_;
    bool tapFramePassed_ = false;
    int framesRun_ = 0;
};

}  // namespace kv
