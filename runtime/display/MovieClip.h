#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"

namespace rt {

class MovieClip;

// What a clip shows on each of its frames. The asset library makes these from the manifest;
// tests make small ones by hand.
class Timeline {
  public:
    virtual ~Timeline() = default;
    virtual int totalFrames() const = 0;
    // The label on `frame` (1-based), or "" when it has none.
    virtual const std::string& frameLabel(int frame) const = 0;
    // Adds the children of `frame` to `clip` as new objects.
    virtual void buildFrame(MovieClip& clip, int frame) const = 0;
    // Whether the playhead stops on reaching `frame` (a stop on that frame's timeline).
    virtual bool stopsAt(int /*frame*/) const { return false; }
    // Whether a new clip plays from frame 1 by itself.
    virtual bool playsOnCreate() const { return false; }
};

struct FrameLabel {
    std::string name;
    int frame;
};

// A sprite with a timeline of frames numbered from 1, after Flash's MovieClip. Entering a frame
// drops the children the previous frame built and builds that frame's children anew; children
// added by code stay.
class MovieClip : public Sprite {
  public:
    explicit MovieClip(std::shared_ptr<const Timeline> timeline = nullptr);

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const;
    // The label of the current frame, or of the nearest labelled frame before it ("" if none).
    std::string currentLabel() const;
    // The label of exactly the current frame ("" if it has none).
    std::string currentFrameLabel() const;
    std::vector<FrameLabel> labels() const;
    // The frame that carries `label`, or 0 when no frame does.
    int frameOfLabel(const std::string& label) const;
    bool isPlaying() const { return playing_; }

    // Frame numbers are clamped to 1..totalFrames; an unknown label changes nothing and gives
    // false.
    void gotoAndStop(int frame);
    bool gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    bool gotoAndPlay(const std::string& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void nextFrame();
    void prevFrame();

    // One frame tick of the playhead: moves to the next frame (after the last comes the first)
    // while playing. The stage calls it for every clip on the display list.
    void advancePlayhead();

    // The children made by the current frame's timeline (still alive).
    std::vector<DisplayObjectPtr> timelineChildren() const;
    // Marks `child` (already added) as made by the current frame; the asset library uses it.
    void addTimelineChild(DisplayObjectPtr child);

    const std::shared_ptr<const Timeline>& timeline() const { return timeline_; }

  private:
    void enterFrame(int frame);
    std::shared_ptr<const Timeline> timeline_;
    std::vector<std::weak_ptr<DisplayObject>> timelineChildren_;
    int currentFrame_ = 1;
    bool playing_ = false;
    bool justEntered_ = false;
    bool builtOnce_ = false;
};

}  // namespace rt
