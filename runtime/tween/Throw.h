#pragma once

#include "runtime/tween/Ease.h"

namespace rt {

// A momentum ("throw") tween of one property, after GreenSock's ThrowPropsPlugin: the value
// leaves at about the release velocity, slows down under the resistance and comes to rest; a
// throw that would pass a limit, or starts beyond one, settles on the nearer limit.
// The defaults are those of ThrowPropsPlugin.to.
struct ThrowVars {
    double velocity = 0;      // units per second at the release
    double min = 0;           // lower limit
    double max = 0;           // upper limit
    double resistance = 100;  // units per second lost each second
    double minDuration = 0.25;
    double maxDuration = 100;
    // Seconds a throw towards a limit may run longer than it takes to reach it; in that time it
    // overshoots a little and comes back. 0 stops it at the limit without overshooting.
    double overshootTolerance = 1;
    Ease ease = Ease::QuintOut;
};

// How a throw from `start` runs: at eased progress e (0..1) the value is
// start + change * e + curve * e * e, and it ends exactly on `end`.
struct ThrowPlan {
    double end = 0;
    double duration = 0;
    double change = 0;
    double curve = 0;  // pulls the path back onto the limit it would pass; 0 inside the limits
};

// A velocity that is not a finite number (a release with no time elapsed) throws as 0.
ThrowPlan planThrow(double start, const ThrowVars& vars);

}  // namespace rt
