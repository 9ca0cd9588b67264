/*
 * Moves a strip with the finger and throws it on release. press() stops any glide, notes where the
 * finger holds the strip and starts listening to the stage; each move then places the holder and
 * may refresh two timed samples, and the release works out a speed from the older one for the
 * juggler's throw. The holder is held weakly, so a strip destroyed during a drag simply stops
 * being moved.
 */
#include "game/widgets/StripScroller.h"

#include <algorithm>

#include "platform/Services.h"
#include "runtime/core/Env.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

double nowMs() {
    auto* services = rt::env().services;
    return services ? services->nowMs() : 0;
}

}  // namespace

StripScroller::StripScroller(std::shared_ptr<rt::DisplayObject> holder, ScrollAxis axis,
                             float boundsStart, float boundsLength)
    : holder_(std::move(holder)),
      axis_(axis),
      boundsStart_(boundsStart),
      boundsLength_(boundsLength) {
    if (auto held = holder_.lock())
        restLength_ = axis_ == ScrollAxis::X ? held->width() : held->height();
}

// A strip 900 long in bounds of 480 gives 420, so with boundsStart 0 it rests between -420 and 0;
// one of 300 gives 0 and both ends coincide.
float StripScroller::overlap() const {
    return std::max(0.0f, restLength_ - boundsLength_);
}

void StripScroller::press(float stageX, float stageY) {
    auto holder = holder_.lock();
    if (!holder) return;
    // The glide has to stop before the position is read, or it would go on moving the strip
    // against the finger.
    if (auto* juggler = rt::env().juggler) juggler->killTweensOf(*holder);
    const Sample start{holderPosition(), nowMs()};
    // Both samples start equal, so a release without a move measures no distance and has speed 0.
    newer_ = older_ = start;
    pointerOffset_ = pointerAlongAxis(stageX, stageY) - start.position;
    // A second press without a release in between takes hold again; it never listens twice.
    detachFromStage();
    if (rt::Stage* stage = rt::env().stage) {
        auto self = shared_from_this();
        stage->addEventListener(rt::EventType::MouseMove, self, &StripScroller::onStageMove);
        stage->addEventListener(rt::EventType::MouseUp, self, &StripScroller::onStageRelease);
    }
}

void StripScroller::cancel() {
    detachFromStage();
}

void StripScroller::onStageMove(rt::Event& event) {
    const float upper = boundsStart_;
    const float lower = boundsStart_ - overlap();
    const float raw = pointerAlongAxis(event.stageX, event.stageY) - pointerOffset_;
    // Past an end the strip stays halfway between the finger's place and that end.
    if (raw > upper) {
        // With this end at 0, a finger place of 40 puts the strip at 20.
        placeHolder((raw + upper) * 0.5f);
    } else if (raw < lower) {
        placeHolder((raw + lower) * 0.5f);
    } else {
        placeHolder(raw);
    }
    const double now = nowMs();
    // The test is against the older sample: after a press at 0 ms, moves at 60 and 70 ms leave
    // older_ at 60, and a move at 80 changes neither.
    if (now - older_.timeMs > kSampleSpacingMs) {
        older_ = newer_;
        newer_ = {holderPosition(), now};
    }
}

void StripScroller::onStageRelease(rt::Event&) {
    detachFromStage();
    auto holder = holder_.lock();
    auto* juggler = rt::env().juggler;
    if (!holder || !juggler) return;
    // From 100 to 160 in 80 ms makes 750 units a second.
    const double elapsedSeconds = (nowMs() - older_.timeMs) / 1000.0;
    // A release in the same millisecond as the older sample has no speed to measure: the strip
    // then just settles where it is (or back on the end it was pulled past).
    const double velocity =
        elapsedSeconds > 0 ? (holderPosition() - older_.position) / elapsedSeconds : 0;
    const rt::ThrowVars vars{.velocity = velocity,
                             .min = boundsStart_ - overlap(),
                             .max = boundsStart_,
                             .resistance = kThrowResistance,
                             .minDuration = kThrowMinSeconds,
                             .maxDuration = kThrowMaxSeconds,
                             .overshootTolerance = kThrowOvershootSeconds,
                             .ease = rt::Ease::QuintOut};
    // A weak reference lets the scroller be destroyed during the glide; onThrowEnd is then
    // skipped.
    std::weak_ptr<StripScroller> weakSelf = weak_from_this();
    juggler->throwProp(holder, axis_ == ScrollAxis::X ? rt::TweenProp::X : rt::TweenProp::Y, vars,
                       [weakSelf] {
                           auto self = weakSelf.lock();
                           if (self && self->onThrowEnd) self->onThrowEnd();
                       });
}

void StripScroller::detachFromStage() {
    if (rt::Stage* stage = rt::env().stage) {
        stage->removeEventListeners(rt::EventType::MouseMove, this);
        stage->removeEventListeners(rt::EventType::MouseUp, this);
    }
}

float StripScroller::pointerAlongAxis(float stageX, float stageY) const {
    // The finger in the space the holder moves in.
    rt::Point point{stageX, stageY};
    // The holder's x and y are measured in its parent's space, so under a scaled parent raw stage
    // points would make the strip outrun or trail the finger.
    if (auto holder = holder_.lock(); holder && holder->parent())
        point = holder->parent()->globalToLocal(point);
    return axis_ == ScrollAxis::X ? point.x : point.y;
}

float StripScroller::holderPosition() const {
    auto holder = holder_.lock();
    if (!holder) return 0;
    return axis_ == ScrollAxis::X ? holder->x : holder->y;
}

void StripScroller::placeHolder(float position) {
    auto holder = holder_.lock();
    if (!holder) return;
    (axis_ == ScrollAxis::X ? holder->x : holder->y) = position;
}

}  // namespace kv
