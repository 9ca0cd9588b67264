#pragma once

#include <memory>

#include "game/levels/KVStep.h"
#include "runtime/display/MovieClip.h"

namespace kv {

// Hosts the level of the chosen profession (Kivaro::CURRENT_LEVEL): builds it, passes every
// pointer and frame event it receives on to the level, and takes the level apart when the shell
// leaves it.
class KVContainer : public rt::MovieClip {
  public:
    KVContainer();

    void init();
    void addListeners();
    void removeListeners();
    static void stopAll(rt::DisplayObject& node);
    void stopLoopSounds();

    const std::shared_ptr<KVStep>& step() const { return step_; }
    float prevx = 0;
    float prevy = 0;

  private:
    void onDown(rt::Event& e);
    void onClk(rt::Event& e);
    void onMove(rt::Event& e);
    void onEnter(rt::Event& e);
    void onOut(rt::Event& e);
    void onUp(rt::Event& e);
    void onRoll(rt::Event& e);

    std::shared_ptr<KVStep> step_;
};

}  // namespace kv
