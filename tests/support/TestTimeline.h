#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/MovieClip.h"
#include "runtime/display/Shape.h"

namespace testing_support {

// A hand-made timeline: each frame has an optional label and makes one named child, a 10 x 10
// square called "f<frame>", so tests can see which frame built what.
class TestTimeline : public rt::Timeline {
  public:
    explicit TestTimeline(std::vector<std::string> labels, std::vector<int> stops = {},
                          bool autoplay = false)
        : labels_(std::move(labels)), stops_(std::move(stops)), autoplay_(autoplay) {}

    int totalFrames() const override { return static_cast<int>(labels_.size()); }
    const std::string& frameLabel(int frame) const override { return labels_[frame - 1]; }
    void buildFrame(rt::MovieClip& clip, int frame) const override {
        auto square = std::make_shared<rt::Sprite>();
        square->name = "f" + std::to_string(frame);
        auto art = std::make_shared<rt::Shape>();
        art->graphics.beginFill(0xFF0000);
        art->graphics.drawRect(0, 0, 10, 10);
        art->graphics.endFill();
        square->addChild(art);
        clip.addTimelineChild(square);
    }
    bool stopsAt(int frame) const override {
        for (int s : stops_)
            if (s == frame) return true;
        return false;
    }
    bool playsOnCreate() const override { return autoplay_; }

  private:
    std::vector<std::string> labels_;
    std::vector<int> stops_;
    bool autoplay_;
};

// A sprite holding a filled rectangle, the usual pointer target of these tests.
inline std::shared_ptr<rt::Sprite> box(const std::string& name, float x, float y, float w,
                                       float h) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->name = name;
    sprite->x = x;
    sprite->y = y;
    auto art = std::make_shared<rt::Shape>();
    art->graphics.beginFill(0x3366FF);
    art->graphics.drawRect(0, 0, w, h);
    art->graphics.endFill();
    sprite->addChild(art);
    return sprite;
}

}  // namespace testing_support
