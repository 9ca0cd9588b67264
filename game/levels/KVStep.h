#pragma once

#include <cstdint>

#include "runtime/display/MovieClip.h"

namespace kv {

class Kivaro;

// The base of every profession level. The level container forwards the pointer and frame
// events it receives to these operations; a level decides by the instance name of the event's
// target.
class KVStep : public rt::MovieClip {
  public:
    using rt::MovieClip::MovieClip;

    static constexpr int READY = 0;
    static constexpr int EXECUTING = 1;

    virtual void init() { CurrentStep = 1; }
    virtual void onDown(rt::Event&) {}
    virtual void onClk(rt::Event&) {}
    virtual void onUp(rt::Event&) {}
    virtual void onMove(rt::Event&) {}
    virtual void onOut(rt::Event&) {}
    virtual void onRoll(rt::Event&) {}
    virtual void onEnter(rt::Event&) {}
    virtual void resetPause() {}
    virtual void removeLoopSounds() {}
    virtual void removeAllTweenListener() {}
    virtual void resumeGame() {}

    bool pauseGame = false;

  protected:
    // The shell, when this level sits in a container on the shell; else null.
    Kivaro* grandparentShell() const;

    std::uint32_t CurrentStep = 1;
};

}  // namespace kv
