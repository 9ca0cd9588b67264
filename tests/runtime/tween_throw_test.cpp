/*
 * Plans throws over a scroll range and checks where they come to rest, how long they last and how
 * their speed falls. The tests get their settings from one helper and hand them to planThrow, then
 * either read the plan's fields or put eased progress from 0 to 1 through the plan's formula to
 * get positions on the way. No state passes from one test to the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "runtime/tween/Throw.h"

namespace {

// The strip scroller's throw: limits 0 and -overlap, resistance 300, 0.01 s to 10 s.
rt::ThrowVars scroller(double velocity, double overlap) {
    // An overlap of 1000 allows rest from -1000 to 0; an overlap of 0 leaves 0 as the single
    // resting point.
    return {.velocity = velocity,
            .min = -overlap,
            .max = 0,
            .resistance = 300,
            .minDuration = 0.01,
            .maxDuration = 10,
            .overshootTolerance = 0.01};
}

// Eased 0 gives the start, eased 1 gives start + change + curve, which has to match the plan's
// end. The squared term is what can carry a path past its end and back.
double valueAt(const rt::ThrowPlan& plan, double start, double eased) {
    return start + plan.change * eased + plan.curve * eased * eased;
}

}  // namespace

TEST(Throw, EndsWhereTheReleaseAndTheLimitsSay) {
    struct Case {
        const char* what;
        double start, velocity, overlap;
        double lowest, highest;  // where it may come to rest
    } cases[] = {
        {"slow, inside, to the left", -500, -100, 1000, -600, -500.1},
        {"slow, inside, to the right", -500, 100, 1000, -499.9, -400},
        {"at rest stays put", -500, 0, 1000, -500, -500},
        {"fast past the upper limit", -100, 2000, 1000, 0, 0},
        {"fast past the lower limit", -900, -2000, 1000, -1000, -1000},
        {"rubber-banded above, thrown on", 60, 500, 1000, 0, 0},
        {"rubber-banded above, at rest", 60, 0, 1000, 0, 0},
        {"rubber-banded below, at rest", -1050, 0, 1000, -1000, -1000},
        {"no range", 0, -2000, 0, 0, 0},
        {"no range, above", 40, 300, 0, 0, 0},
    };
    // Where lowest equals highest, the two bounds pin the end exactly. The slow throws get a span
    // that begins 0.1 from the start, so a plan that does not move fails.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const rt::ThrowPlan plan = rt::planThrow(c.start, scroller(c.velocity, c.overlap));
        EXPECT_GE(plan.end, c.lowest);
        EXPECT_LE(plan.end, c.highest);
        EXPECT_NEAR(valueAt(plan, c.start, 1), plan.end, 1e-9);
    }
}

TEST(Throw, AThrowAt2000InsideALongStripStaysInside) {
    const rt::ThrowPlan plan = rt::planThrow(-3000, scroller(2000, 6000));
    EXPECT_GT(plan.end, -3000);
    EXPECT_LE(plan.end, 0);
    EXPECT_EQ(plan.curve, 0);
}

TEST(Throw, LimitsAreMetExactly) {
    EXPECT_EQ(rt::planThrow(60, scroller(0, 1000)).end, 0);
    EXPECT_EQ(rt::planThrow(-100, scroller(2000, 1000)).end, 0);
    EXPECT_EQ(rt::planThrow(-900, scroller(-2000, 1000)).end, -1000);
}

TEST(Throw, LeavesAtTheReleaseVelocityAndSlowsDown) {
    const double start = -5000;
    const rt::ThrowVars vars = scroller(-900, 20000);
    const rt::ThrowPlan plan = rt::planThrow(start, vars);
    const double step = 0.001;
    auto at = [&](double t) {
        return valueAt(plan, start, rt::applyEase(vars.ease, t / plan.duration));
    };
    // The average over the first millisecond stands for the release speed; the tolerance of 135
    // accepts -1035 to -765.
    const double firstSpeed = (at(step) - at(0)) / step;
    EXPECT_NEAR(firstSpeed, -900, 900 * 0.15);
    double previousSpeed = std::abs(firstSpeed);
    for (double t = 0.1; t < plan.duration; t += 0.1) {
        const double speed = std::abs(at(t + step) - at(t)) / step;
        EXPECT_LE(speed, previousSpeed + 1e-6) << t;
        previousSpeed = speed;
    }
}

TEST(Throw, EveryThrowLastsWithinItsDurationBounds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double start : {-2000.0, -500.0, 0.0, 80.0}) {
        for (double velocity :
             {-1e6, -2000.0, -44.0, -1.0, 0.0, 3.0, 40.0, 2000.0, 1e6, inf, nan}) {
            // Infinite and NaN velocities meet the same bounds as ordinary ones. A NaN duration
            // would fail as well, since comparisons with NaN are false.
            const rt::ThrowPlan plan = rt::planThrow(start, scroller(velocity, 1000));
            SCOPED_TRACE(testing::Message() << start << " at " << velocity);
            EXPECT_GE(plan.duration, 0.01);
            EXPECT_LE(plan.duration, 10);
            EXPECT_TRUE(std::isfinite(plan.end));
            EXPECT_GE(plan.end, -1000);
            EXPECT_LE(plan.end, 0);
        }
    }
}

TEST(Throw, NoOvershootToleranceStopsOnTheLimit) {
    rt::ThrowVars vars = scroller(3000, 1000);
    vars.overshootTolerance = 0;
    const rt::ThrowPlan plan = rt::planThrow(-200, vars);
    // With curve 0 the position is linear in eased: from -200 to 0 it passes -100 at 0.5.
    EXPECT_EQ(plan.curve, 0);
    EXPECT_DOUBLE_EQ(plan.end, 0);
    for (double e = 0; e <= 1; e += 0.05)
        EXPECT_LE(valueAt(plan, -200, e), 1e-9);
}
