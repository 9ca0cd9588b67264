#include "runtime/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

}  // namespace

// GreenSock's Elastic.easeOut with amplitude 1 and period 0.3. With amplitude 1 the phase
// shift is period / 4, so the curve starts at exactly 0.
double elasticOut(double t) {
    constexpr double period = 0.3;
    constexpr double shift = period / 4;
    return std::pow(2.0, -10 * t) * std::sin((t - shift) * kTwoPi / period) + 1;
}

// GreenSock's Bounce.easeOut: four parabolas of shrinking height.
double bounceOut(double t) {
    constexpr double k = 7.5625;
    if (t < 1 / 2.75) return k * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return k * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return k * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return k * t * t + 0.984375;
}

}  // namespace rt
