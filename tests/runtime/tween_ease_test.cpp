#include <gtest/gtest.h>

#include <cmath>

#include "runtime/tween/Ease.h"

// Each ease at a quarter, a half and three quarters, against values worked out by hand from
// the closed forms (GreenSock's Power, Elastic.easeOut and Bounce.easeOut).
TEST(Ease, MatchesClosedFormsAtQuarters) {
    struct Case {
        rt::Ease ease;
        double at25, at50, at75;
    } cases[] = {
        {rt::Ease::Linear, 0.25, 0.5, 0.75},
        {rt::Ease::QuadOut, 0.4375, 0.75, 0.9375},
        {rt::Ease::CubicOut, 0.578125, 0.875, 0.984375},
        {rt::Ease::QuintOut, 0.7626953125, 0.96875, 0.9990234375},
        // 2^(-10t) * sin((t - 0.075) * 2pi / 0.3) + 1: the sines are -1/2, 1/2 and 1.
        {rt::Ease::ElasticOut, 1 - std::pow(2.0, -2.5) / 2, 1 + std::pow(2.0, -5) / 2,
         1 + std::pow(2.0, -7.5)},
        // 7.5625 t^2; 7.5625 (t - 1.5/2.75)^2 + 0.75; 7.5625 (t - 2.25/2.75)^2 + 0.9375.
        {rt::Ease::BounceOut, 0.47265625, 0.765625, 0.97265625},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.ease));
        EXPECT_NEAR(rt::applyEase(c.ease, 0.25), c.at25, 1e-6);
        EXPECT_NEAR(rt::applyEase(c.ease, 0.5), c.at50, 1e-6);
        EXPECT_NEAR(rt::applyEase(c.ease, 0.75), c.at75, 1e-6);
    }
}

TEST(Ease, StartsAtZeroAndEndsExactlyAtOne) {
    for (rt::Ease ease : {rt::Ease::Linear, rt::Ease::QuadOut, rt::Ease::CubicOut,
                          rt::Ease::QuintOut, rt::Ease::ElasticOut, rt::Ease::BounceOut}) {
        EXPECT_NEAR(rt::applyEase(ease, 0), 0, 1e-12) << int(ease);
        EXPECT_EQ(rt::applyEase(ease, 1), 1) << int(ease);
        EXPECT_EQ(rt::applyEase(ease, 1.5), 1) << int(ease);
    }
}
