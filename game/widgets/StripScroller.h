#pragma once

#include <functional>
#include <memory>

#include "runtime/display/DisplayObject.h"

namespace kv {

// Which way a strip scrolls: across (the item panels of a level) or up and down (the
// selection board).
enum class ScrollAxis { X, Y };

// Drag and throw of a strip holder along one axis. A press takes hold of the holder (stopping
// any glide), the holder follows the finger while it moves and stretches like a rubber band at
// half strength past either end, and the release throws it on with the finger's speed until it
// comes to rest between the ends. While a drag lasts it listens to the whole stage, so the
// finger may wander anywhere.
//
// The screen that owns the strip listens for presses on the holder and calls press() when its
// own gates allow a drag; onThrowEnd tells it when the strip has come to rest. Make it with
// std::make_shared: the stage holds its drag listeners weakly through it.
//
// The ends come from the bounds: the holder's near edge may go from `boundsStart` back to
// `boundsStart - overlap`, where overlap is how much longer the holder is than `boundsLength`.
// The holder's length is taken once, when the scroller is made, with the strip at rest: a
// board that pulses while the finger holds the strip makes it longer for a moment, and the
// ends must not move with it.
class StripScroller : public std::enable_shared_from_this<StripScroller> {
  public:
    StripScroller(std::shared_ptr<rt::DisplayObject> holder, ScrollAxis axis, float boundsStart,
                  float boundsLength);
    StripScroller(const StripScroller&) = delete;
    StripScroller& operator=(const StripScroller&) = delete;

    // Runs each time a throw has come to rest.
    std::function<void()> onThrowEnd;

    // The finger went down at a stage point: the drag begins.
    void press(float stageX, float stageY);
    // Lets go of the drag without a throw (the strip's screen is leaving).
    void cancel();

    // Samples of the holder's place are kept at least this far apart for the release speed, so
    // that quick move events do not make it jitter.
    static constexpr double kSampleSpacingMs = 50;
    // The glide after a release.
    static constexpr double kThrowResistance = 300;
    static constexpr double kThrowMinSeconds = 0.01;
    static constexpr double kThrowMaxSeconds = 10;
    static constexpr double kThrowOvershootSeconds = 0.01;

  private:
    struct Sample {
        float position = 0;
        double timeMs = 0;
    };

    // How far the holder can scroll: its length at rest beyond the bounds, never below 0.
    float overlap() const;
    void onStageMove(rt::Event& event);
    void onStageRelease(rt::Event& event);
    void detachFromStage();
    float pointerAlongAxis(float stageX, float stageY) const;
    float holderPosition() const;
    void placeHolder(float position);

    std::weak_ptr<rt::DisplayObject> holder_;
    ScrollAxis axis_;
    float boundsStart_;
    float boundsLength_;
    float restLength_ = 0;     // the holder's length along the axis when the scroller was made
    float pointerOffset_ = 0;  // the finger's place on the holder when it went down
    Sample newer_;
    Sample older_;
};

}  // namespace kv
