#include "runtime/tween/Juggler.h"

#include <algorithm>
#include <array>
#include <utility>

#include "runtime/display/DisplayObject.h"

namespace rt {
namespace {

// Alpha and automatic alpha drive the same value: a tween of one takes over the other.
TweenProp channelOf(TweenProp prop) {
    return prop == TweenProp::AutoAlpha ? TweenProp::Alpha : prop;
}

// Time arrives in frames of 1/30 s, which a double cannot hold exactly: fifteen of them add up
// to a hair under 0.5. A tween or delay counts as reached within a microsecond of its time, so
// that N frames reach N/30 and a 0.5 s tween ends on its 15th frame, not its 16th.
constexpr double kTimeSlack = 1e-6;

}  // namespace

// One running tween, or a delayed call (no target, no properties: the call is its
// completion step). Kept by value in one vector, so a frame walks memory in order and
// allocates nothing.
struct Juggler::Tween {
    // One property: at eased progress e its value is from + change * e + curve * e * e, and it
    // is set to exactly `to` at the end.
    struct Track {
        TweenProp prop;
        bool active = true;
        float to = 0;
        float from = 0;
        float change = 0;
        float curve = 0;
    };

    std::weak_ptr<const void> life;  // the target, or the owner of a delayed call
    bool hasLife = false;            // a delayed call without an owner always runs
    DisplayObject* target = nullptr;
    double duration = 0;
    double delay = 0;
    double elapsed = 0;
    Ease ease = Ease::QuadOut;
    bool started = false;
    bool dead = false;
    bool readsStart = true;  // false when the start values were set when it was made (throws)
    std::uint8_t trackCount = 0;
    std::array<Track, kTweenPropCount> tracks{};
    std::function<void()> onComplete;

    bool alive() const { return !dead && (!hasLife || !life.expired()); }

    void addTrack(TweenProp prop, float to) {
        for (std::uint8_t i = 0; i < trackCount; ++i) {
            if (channelOf(tracks[i].prop) == channelOf(prop)) {
                tracks[i].prop = prop;
                tracks[i].to = to;
                return;
            }
        }
        Track& track = tracks[trackCount++];
        track.prop = prop;
        track.to = to;
    }

    bool hasActiveTracks() const {
        for (std::uint8_t i = 0; i < trackCount; ++i) {
            if (tracks[i].active) return true;
        }
        return false;
    }

    bool drives(TweenProp prop) const {
        for (std::uint8_t i = 0; i < trackCount; ++i) {
            if (tracks[i].active && channelOf(tracks[i].prop) == channelOf(prop)) return true;
        }
        return false;
    }

    void render(double eased) const {
        for (std::uint8_t i = 0; i < trackCount; ++i) {
            const Track& t = tracks[i];
            if (!t.active) continue;
            writeProp(*target, t.prop, float(t.from + (t.change + t.curve * eased) * eased));
        }
    }

    void renderEnd() const {
        for (std::uint8_t i = 0; i < trackCount; ++i) {
            const Track& t = tracks[i];
            if (!t.active) continue;
            writeProp(*target, t.prop, t.to);
            if (t.prop == TweenProp::AutoAlpha && t.to == 0) target->visible = false;
        }
    }
};

Juggler::Juggler() = default;
Juggler::~Juggler() {
    // Letting go of completion steps can end objects that still call in here; go on until
    // nothing is left.
    while (!tweens_.empty())
        killAll();
}

Juggler::Tween& Juggler::add(std::weak_ptr<const void> life, bool hasLife, DisplayObject* target,
                             double seconds, double delay, std::function<void()> onComplete) {
    Tween& tween = tweens_.emplace_back();
    tween.life = std::move(life);
    tween.hasLife = hasLife;
    tween.target = target;
    tween.duration = std::max(0.0, seconds);
    tween.delay = std::max(0.0, delay);
    tween.onComplete = std::move(onComplete);
    if (target) ++tweensPerTarget_[target];
    return tween;
}

void Juggler::to(const std::shared_ptr<DisplayObject>& target, double seconds,
                 std::initializer_list<PropTarget> props, TweenOptions options) {
    if (!target) return;
    Tween& tween =
        add(target, true, target.get(), seconds, options.delay, std::move(options.onComplete));
    tween.ease = options.ease;
    for (const PropTarget& prop : props)
        tween.addTrack(prop.prop, float(prop.value));
}

void Juggler::throwProp(const std::shared_ptr<DisplayObject>& target, TweenProp prop,
                        const ThrowVars& vars, std::function<void()> onComplete) {
    if (!target) return;
    const float start = readProp(*target, prop);
    const ThrowPlan plan = planThrow(start, vars);
    Tween& tween = add(target, true, target.get(), plan.duration, 0, std::move(onComplete));
    tween.ease = vars.ease;
    tween.readsStart = false;
    tween.addTrack(prop, float(plan.end));
    Tween::Track& track = tween.tracks[0];
    track.from = start;
    track.change = float(plan.change);
    track.curve = float(plan.curve);
}

void Juggler::delayedCall(double seconds, std::function<void()> call) {
    add({}, false, nullptr, 0, seconds, std::move(call));
}

void Juggler::delayedCall(double seconds, std::weak_ptr<const void> owner,
                          std::function<void()> call) {
    add(std::move(owner), true, nullptr, 0, seconds, std::move(call));
}

void Juggler::start(Tween& tween, bool overwrite) {
    tween.started = true;
    if (!tween.target) return;
    for (std::uint8_t i = 0; i < tween.trackCount; ++i) {
        Tween::Track& track = tween.tracks[i];
        if (tween.readsStart) {
            track.from = readProp(*tween.target, track.prop);
            track.change = track.to - track.from;
        }
        if (track.prop == TweenProp::AutoAlpha && track.to != 0) tween.target->visible = true;
    }
    if (overwrite && tweensPerTarget_[tween.target] > 1) overwriteOthers(tween);
}

void Juggler::overwriteOthers(const Tween& tween) {
    for (Tween& other : tweens_) {
        if (&other == &tween || !other.started || other.target != tween.target || !other.alive())
            continue;
        bool lostOne = false;
        for (std::uint8_t i = 0; i < other.trackCount; ++i) {
            Tween::Track& track = other.tracks[i];
            if (track.active && tween.drives(track.prop)) {
                track.active = false;
                lostOne = true;
            }
        }
        if (lostOne && !other.hasActiveTracks()) retire(other);
    }
}

void Juggler::retire(Tween& tween) {
    if (tween.dead) return;
    // The completion step stays until compaction: letting it go here could run destructors
    // in the middle of a walk. The hold on the target can go now: it runs none.
    tween.dead = true;
    tween.life.reset();
    if (tween.target) {
        auto count = tweensPerTarget_.find(tween.target);
        if (count != tweensPerTarget_.end() && --count->second == 0) tweensPerTarget_.erase(count);
    }
    ++deadCount_;
    if (tween.onComplete) stepsToRelease_ = true;
}

void Juggler::finish(std::size_t index) {
    Tween& tween = tweens_[index];
    if (tween.target) tween.renderEnd();
    std::function<void()> done = std::exchange(tween.onComplete, nullptr);
    retire(tween);
    // The step may add tweens, which can move the vector: `tween` is not used after this.
    if (done) done();
}

// Visits, by index, every tween that was there when the walk began and has not ended, in
// order; tweens made during the walk wait for the next one. No compaction while walking, so
// indices stay valid.
template <class Visit>
void Juggler::forEachTween(Visit visit) {
    ++iterating_;
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Tween& tween = tweens_[i];
        if (!tween.dead) visit(i, tween);
    }
    --iterating_;
    compactIfIdle();
}

bool Juggler::endIfGone(Tween& tween) {
    if (tween.alive()) return false;
    retire(tween);
    return true;
}

void Juggler::advance(double seconds) {
    if (paused_ || !(seconds >= 0)) return;
    forEachTween([&](std::size_t i, Tween& tween) {
        tween.elapsed += seconds;
        const double local = tween.elapsed - tween.delay;
        // Whether the target is still there is asked once the delay is over: a shower holds
        // hundreds of pieces waiting for theirs, and asking reaches into each piece's memory.
        if (local + kTimeSlack < 0 || endIfGone(tween)) return;
        if (!tween.started) start(tween, true);
        if (local + kTimeSlack >= tween.duration) {
            finish(i);
        } else {
            tween.render(applyEase(tween.ease, std::max(0.0, local) / tween.duration));
        }
    });
}

void Juggler::completeAll() {
    forEachTween([&](std::size_t i, Tween& tween) {
        if (endIfGone(tween)) return;
        // No overwriting here: every tween ends and every completion step runs.
        if (!tween.started) start(tween, false);
        finish(i);
    });
}

void Juggler::killTweensOf(const DisplayObject& target) {
    if (!tweensPerTarget_.contains(&target)) return;
    for (Tween& tween : tweens_) {
        if (tween.target == &target && tween.alive()) retire(tween);
    }
    compactIfIdle();
}

void Juggler::killAll() {
    for (Tween& tween : tweens_)
        retire(tween);
    compactIfIdle();
}

void Juggler::pauseAll() {
    paused_ = true;
}

void Juggler::resumeAll() {
    paused_ = false;
}

std::size_t Juggler::size() const {
    return std::size_t(std::count_if(tweens_.begin(), tweens_.end(),
                                     [](const Tween& tween) { return tween.alive(); }));
}

bool Juggler::moving() const {
    if (paused_) return false;
    return std::any_of(tweens_.begin(), tweens_.end(), [](const Tween& tween) {
        return tween.target && tween.started && tween.alive();
    });
}

void Juggler::compactIfIdle() {
    while (iterating_ == 0 && (stepsToRelease_ || deadCount_ * 4 > tweens_.size())) {
        // A completion step may own objects whose destructors kill or add tweens: the steps of
        // ended tweens are let go only after the vector is settled, with walks held off.
        ++iterating_;
        if (stepsToRelease_) {
            stepsToRelease_ = false;
            for (Tween& tween : tweens_) {
                if (tween.dead && tween.onComplete) {
                    released_.push_back(std::exchange(tween.onComplete, nullptr));
                }
            }
        }
        // Ended tweens are skipped by every walk, so they are cleared out only once they are
        // a quarter of the list: a shower that lands a piece or two a frame would otherwise
        // move every tween after the first to land, every frame.
        if (deadCount_ * 4 > tweens_.size()) {
            std::erase_if(tweens_, [](const Tween& tween) { return tween.dead; });
            deadCount_ = 0;
        }
        released_.clear();
        --iterating_;
    }
}

}  // namespace rt
