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
    // Where a Back button added to a scene starts, as the scenes place theirs.
    static constexpr float kAddedBackX = -50;
    static constexpr float kAddedBackY = 62;

    // Gives a scene drawn without a Back button one, so that no profession can trap a child
    // on a phone without a Back key.
    void init() override;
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
