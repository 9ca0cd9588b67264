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

    // Frames over which the new screen's picture is drawn, a band of rows at a time from the
    // middle out, each band ahead of the circle: a whole screen drawn at once would take a few
    // frames' time in one. All are drawn before the celebration first moves (its eyes start
    // on its tenth frame); should it move sooner, its picture is drawn again whole.
    static constexpr int kPictureFrames = 9;
    // The share of the stage's rows drawn in the first of them, which draws nothing else.
    static constexpr float kFirstBandShare = 1.0f / 3;

    // Draws the rows of the stage from `top` to `bottom` into the picture (or more); whether
    // the picture is whole now.
    using DrawPicture = std::function<bool(float top, float bottom)>;
    // Must run once the manager is on the shell: it takes the shell's circle. `drawPicture`
    // draws rows of the new screen into `picture`, from the frame after the tap's (which
    // already draws the old screen's picture): that frame draws the first band and shows
    // nothing new, so a window draws no frame then. The circle starts to grow on the frame
    // after that, and the picture's next bands are drawn as it grows.
    void init(const std::shared_ptr<rt::BitmapData>& picture, int mode, DrawPicture drawPicture);
    void run();

    int typeNumber = 0;
    std::shared_ptr<rt::Bitmap> bim1;
    std::shared_ptr<rt::DisplayObject> mainCircle;

  private:
    void onFrame(rt::Event& event);
    // Whether the circle covers the stage, or never will.
    bool done() const;
    // The next band of the picture, and all the circle shows.
    void drawPictureBand();
    void finish();
    // The frames before the circle grows: the tap's, then the one that draws the picture.
    enum class Phase { TapFrame, PictureFrame, Growing };
    DrawPicture drawPicture_;
    Phase phase_ = Phase::TapFrame;
    int framesRun_ = 0;
    int bandsDrawn_ = 0;
    // The rows of the stage the picture holds so far.
    float pictureTop_ = 0, pictureBottom_ = 0;
    bool pictureWhole_ = false;
};

}  // namespace kv
