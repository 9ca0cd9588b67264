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

// The eased progress for linear progress t in 0..1; 0 at t = 0 and exactly 1 at t = 1.
double applyEase(Ease ease, double t);

}  // namespace rt
