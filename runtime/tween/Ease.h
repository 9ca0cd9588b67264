#pragma once

#include <cstdint>

namespace rt {

// The eases of the game's tweens, after GreenSock's easeOut family. A tween without a named
// ease uses QuadOut.
enum class Ease : std::uint8_t {
    Linear,
    QuadOut,
    CubicOut,
    QuintOut,
    ElasticOut,  // amplitude 1, period 0.3 (GreenSock's Elastic.easeOut)
    BounceOut,   // GreenSock's Bounce.easeOut
};

// The two eases that are more than a power of the rest of the way, for t inside 0..1.
double elasticOut(double t);
double bounceOut(double t);

// The eased progress for linear progress t in 0..1; 0 at t = 0 and exactly 1 at t = 1. Here,
// so that the juggler's frame eases every running tween without a call.
inline double applyEase(Ease ease, double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const double rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadOut:
            return 1 - rest * rest;
        case Ease::CubicOut:
            return 1 - rest * rest * rest;
        case Ease::QuintOut: {
            const double square = rest * rest;
            return 1 - square * square * rest;
        }
        case Ease::ElasticOut:
            return elasticOut(t);
        case Ease::BounceOut:
            return bounceOut(t);
    }
    return t;
}

}  // namespace rt
