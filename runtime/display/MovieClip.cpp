/*
 * Moves a clip's playhead over a Timeline and rebuilds the children belonging to the frame shown.
 * Jumps, steps and ticks all end in enterFrame, which removes what the last frame built, has the
 * timeline build the new one and then applies its stops. Timeline children are tracked by weak
 * pointers, apart from the container's own list, so children added by other code stay.
 */
#include "runtime/display/MovieClip.h"

#include <algorithm>

namespace rt {

namespace {
const std::string kNoLabel;
}

MovieClip::MovieClip(std::shared_ptr<const Timeline> timeline) : timeline_(std::move(timeline)) {
    if (!timeline_) return;
    hasTimeline_ = true;
    // Set before enterFrame so that a stop on frame 1 can still clear it.
    playing_ = timeline_->playsOnCreate() && timeline_->totalFrames() > 1;
    enterFrame(1);
}

int MovieClip::totalFrames() const {
    return timeline_ ? std::max(1, timeline_->totalFrames()) : 1;
}

std::string MovieClip::currentLabel() const {
    if (!timeline_) return {};
    // Searches backwards: with labels on frames 1 and 5, frame 7 reports the label of 5.
    for (int f = currentFrame_; f >= 1; --f) {
        const std::string& label = timeline_->frameLabel(f);
        if (!label.empty()) return label;
    }
    return {};
}

std::string MovieClip::currentFrameLabel() const {
    return timeline_ ? timeline_->frameLabel(currentFrame_) : kNoLabel;
}

std::vector<FrameLabel> MovieClip::labels() const {
    std::vector<FrameLabel> out;
    if (!timeline_) return out;
    for (int f = 1; f <= totalFrames(); ++f) {
        const std::string& label = timeline_->frameLabel(f);
        if (!label.empty()) out.push_back({label, f});
    }
    return out;
}

int MovieClip::frameOfLabel(const std::string& label) const {
    // Frames without a label return an empty string, so an empty search would otherwise match the
    // first of them.
    if (!timeline_ || label.empty()) return 0;
    for (int f = 1; f <= totalFrames(); ++f)
        if (timeline_->frameLabel(f) == label) return f;
    return 0;
}

void MovieClip::gotoAndStop(int frame) {
    playing_ = false;
    enterFrame(frame);
}

bool MovieClip::gotoAndStop(const std::string& label) {
    int frame = frameOfLabel(label);
    if (frame == 0) return false;
    gotoAndStop(frame);
    return true;
}

void MovieClip::gotoAndPlay(int frame) {
    playing_ = totalFrames() > 1;
    enterFrame(frame);
}

bool MovieClip::gotoAndPlay(const std::string& label) {
    int frame = frameOfLabel(label);
    if (frame == 0) return false;
    gotoAndPlay(frame);
    return true;
}

void MovieClip::nextFrame() {
    gotoAndStop(std::min(currentFrame_ + 1, totalFrames()));
}

void MovieClip::prevFrame() {
    gotoAndStop(std::max(currentFrame_ - 1, 1));
}

void MovieClip::advancePlayhead() {
    // A clip sent to a frame during this tick shows that frame for the whole tick.
    if (justEntered_) {
        justEntered_ = false;
        return;
    }
    if (!playing_ || !timeline_) return;
    int next = currentFrame_ >= totalFrames() ? 1 : currentFrame_ + 1;
    enterFrame(next);
    // enterFrame raised the flag for this ordinary step; left set, it would make the clip skip
    // every other tick.
    justEntered_ = false;
}

std::vector<DisplayObjectPtr> MovieClip::timelineChildren() const {
    std::vector<DisplayObjectPtr> out;
    // Leaves out children that have died or have since moved to another parent.
    for (const auto& weak : timelineChildren_)
        if (auto child = weak.lock(); child && child->parent() == this) out.push_back(child);
    return out;
}

void MovieClip::addTimelineChild(DisplayObjectPtr child) {
    if (!child) return;
    if (child->parent() != this) addChild(child);
    timelineChildren_.push_back(child);
}

void MovieClip::enterFrame(int frame) {
    if (!timeline_) return;
    frame = std::clamp(frame, 1, totalFrames());
    // Going to the frame already shown keeps its children. builtOnce_ is needed because
    // currentFrame_ starts at 1, and the first enterFrame(1) must still build.
    if (frame == currentFrame_ && builtOnce_) {
        if (timeline_->stopsAt(frame)) playing_ = false;
        return;
    }
    // The loop runs over a separate list of shared pointers, so removal listeners cannot disturb
    // it.
    for (auto& child : timelineChildren())
        removeChild(child.get());
    timelineChildren_.clear();
    currentFrame_ = frame;
    builtOnce_ = true;
    justEntered_ = true;
    timeline_->buildFrame(*this, frame);
    if (timeline_->stopsAt(frame)) playing_ = false;
}

}  // namespace rt
