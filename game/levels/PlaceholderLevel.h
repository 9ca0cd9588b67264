#pragma once

#include "game/levels/KVStep.h"

namespace kv {

// A profession that has no dress-up play yet: its scene shows, after 25 frames it darkens, a
// coming-soon picture appears and the Back button slides in to lead back to the board. The
// twelve such professions differ only in their scene.
class PlaceholderLevel : public KVStep {
  public:
    using KVStep::KVStep;

    static constexpr int kPauseFrames = 25;
    static constexpr float kBackButtonX = 38;

    void init() override {}
    void onEnter(rt::Event& e) override;
    void onClk(rt::Event& e) override;

    bool canShow = true;
    int canShowCntr = 0;

  private:
    void createBlackPatch();
    void onTweenBlackPatch();
    void createComingSoon();
};

}  // namespace kv
