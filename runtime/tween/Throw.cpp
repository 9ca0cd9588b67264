#include "runtime/tween/Throw.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

// GreenSock measures the ease's slope over its first 5 % to turn a velocity into a distance.
constexpr double kCheckpoint = 0.05;
// An end this close to a limit does not count as passing it.
constexpr double kLimitSlack = 1e-10;

double easeSlope(Ease ease) {
    return applyEase(ease, kCheckpoint) / kCheckpoint;
}

// The distance an eased tween of `duration` covers when it leaves at `velocity`.
double changeFor(double velocity, Ease ease, double duration) {
    return duration * velocity / easeSlope(ease);
}

// The duration of an eased tween that leaves at `velocity` and covers start .. end.
double durationFor(double start, double end, double velocity, Ease ease) {
    return std::abs((end - start) * easeSlope(ease) / velocity);
}

// How long the throw runs: until the resistance has used up the velocity, or, when that would
// carry it past a limit, until it reaches the limit plus the overshoot tolerance. A throw that
// starts beyond a limit, or is too slow to get anywhere, settles in a tenth of the range of
// durations.
double throwDuration(double start, double velocity, const ThrowVars& vars) {
    const double restDuration =
        velocity == 0 ? 0 : std::abs(velocity / vars.resistance);  // resistance 0: no end
    const double restEnd = start + changeFor(velocity, vars.ease, restDuration);
    const double quickSettle = vars.minDuration + (vars.maxDuration - vars.minDuration) * 0.1;

    double duration = restDuration;
    auto clipAt = [&](double limit, bool settleQuickly) {
        const double toLimit =
            settleQuickly ? quickSettle : durationFor(start, limit, velocity, vars.ease);
        duration = std::min(std::max(toLimit, restDuration), toLimit + vars.overshootTolerance);
    };
    if (restEnd > vars.max + kLimitSlack) {
        clipAt(vars.max, start > vars.max || (velocity > -15 && velocity < 45));
    } else if (restEnd < vars.min - kLimitSlack) {
        clipAt(vars.min, start < vars.min || (velocity > -45 && velocity < 15));
    }
    if (duration > vars.maxDuration) return vars.maxDuration;
    if (duration < vars.minDuration) return vars.minDuration;
    return duration;
}

}  // namespace

ThrowPlan planThrow(double start, const ThrowVars& vars) {
    const double velocity = std::isfinite(vars.velocity) ? vars.velocity : 0;
    ThrowPlan plan;
    plan.duration = throwDuration(start, velocity, vars);
    plan.change = changeFor(velocity, vars.ease, plan.duration);
    plan.end = start + plan.change;

    const bool overshoots = vars.overshootTolerance != 0;
    auto settleOn = [&](double limit) {
        if (overshoots) {
            plan.curve = limit - start - plan.change;
        } else {
            plan.change = limit - start;
        }
        plan.end = limit;
    };
    if (plan.end > vars.max) {
        settleOn(vars.max);
    } else if (plan.end < vars.min) {
        settleOn(vars.min);
    }
    return plan;
}

}  // namespace rt
