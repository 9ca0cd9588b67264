#pragma once

#include "runtime/tween/Ease.h"

namespace rt {

// A momentum ("throw") tween of one property, after GreenSock's ThrowPropsPlugin: the value
// leaves at the release velocity, slows down under the resistance and comes to rest; a throw
// that would pass a limit, or starts beyond one, settles on the nearer limit.
struct ThrowVars {
    double velocity = 0;      // units per second at the release
    double min = 0;           // lower limit
    double max = 0;           // upper limit
    double resistance = 100;  // units per second lost each second
    double minDuration = 0.2;
    double maxDuration = 3;
    double overshootTolerance = 1;  // seconds a throw may run past a limit before it settles
    Ease ease = Ease::QuintOut;
};

// Where a throw from `start` comes to rest and how long it takes.
struct ThrowPlan {
    double end = 0;
    double duration = 0;
};

ThrowPlan planThrow(double start, const ThrowVars& vars);

}  // namespace rt
