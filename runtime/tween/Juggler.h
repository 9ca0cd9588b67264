#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

#include "runtime/tween/Ease.h"
#include "runtime/tween/Throw.h"
#include "runtime/tween/TweenProp.h"

namespace rt {

class DisplayObject;

// One property of a tween and the value it goes to.
struct PropTarget {
    TweenProp prop;
    double value;
};

struct TweenOptions {
    Ease ease = Ease::QuadOut;
    double delay = 0;                  // seconds before the tween starts
    std::function<void()> onComplete;  // runs once, when the tween has set its end values
};

// The one tweening engine of the app, after Starling's Juggler and GreenSock's TweenMax. The
// host advances it by its clock (real or virtual); tweens and delayed calls run in the order
// they were made.
//
// - A tween holds its target weakly. When the target is gone the tween ends silently: nothing
//   is written and its completion step does not run. A tween or call still in its delay finds
//   that out when the delay is over, and lets go of its completion step then.
// - A tween reads its start values when it starts, that is after its delay.
// - When a tween starts, it takes over the properties it shares with other running tweens of
//   the same target (GreenSock's overwrite "auto"); a tween left with no property ends without
//   its completion step. Tweens still waiting for their delay are not touched.
// - Tweens and calls may be made or killed from inside completion steps and delayed calls.
class Juggler {
  public:
    Juggler();
    ~Juggler();
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // Tweens the properties of `target` to the given values over `seconds`.
    void to(const std::shared_ptr<DisplayObject>& target, double seconds,
            std::initializer_list<PropTarget> props, TweenOptions options = {});

    // Throws one property of `target`: a tween that starts now, from the current value at the
    // release velocity, to where planThrow says it comes to rest.
    void throwProp(const std::shared_ptr<DisplayObject>& target, TweenProp prop,
                   const ThrowVars& vars, std::function<void()> onComplete = {});

    // Runs `call` after `seconds`. With an owner, the call is dropped once the owner is gone.
    void delayedCall(double seconds, std::function<void()> call);
    void delayedCall(double seconds, std::weak_ptr<const void> owner, std::function<void()> call);

    // Stops every tween of `target` where it is (a throw included); no completion step runs.
    void killTweensOf(const DisplayObject& target);
    // Stops every tween and drops every pending delayed call, running nothing.
    void killAll();
    // Brings every tween to its end at once, in order: end values set (also for tweens still
    // in their delay), completion steps run; pending delayed calls run too. Tweens and calls
    // made by those steps are not completed by this call: they stay and run normally. A step
    // that itself calls completeAll ends everything there is at that moment, once.
    void completeAll();

    // Paused, advance() moves nothing; tweens and delayed calls keep their progress.
    void pauseAll();
    void resumeAll();
    bool paused() const { return paused_; }

    // Moves every tween and delayed call on by `seconds` of the host's clock. A time within a
    // microsecond of a tween's end (or of a delay's) counts as reached, so that N frames of
    // 1/30 s end a tween of N/30 s on frame N.
    void advance(double seconds);

    // Tweens and delayed calls not yet ended or killed.
    std::size_t size() const;
    // Whether a tween is under way past its delay and not paused: the next advance moves its
    // target again.
    bool moving() const;

    struct Tween;

  private:
    Tween& add(std::weak_ptr<const void> life, bool hasLife, DisplayObject* target, double seconds,
               double delay, std::function<void()> onComplete);
    void start(Tween& tween, bool overwrite);
    void overwriteOthers(const Tween& tween);
    void retire(Tween& tween);
    void finish(std::size_t index);
    void compactIfIdle();
    bool endIfGone(Tween& tween);  // retires a tween whose target or owner is gone
    template <class Visit>
    void forEachTween(Visit visit);

    std::vector<Tween> tweens_;
    // Live tweens per target, so that starting a tween looks for others to overwrite only when
    // its target has more than one.
    std::unordered_map<const DisplayObject*, std::uint32_t> tweensPerTarget_;
    std::vector<std::function<void()>> released_;  // completion steps being let go
    bool paused_ = false;
    int iterating_ = 0;  // advance() and completeAll() loops running now: no compaction then
    std::size_t deadCount_ = 0;    // ended or killed tweens still in the list
    bool stepsToRelease_ = false;  // some of them still hold their completion step
};

}  // namespace rt
