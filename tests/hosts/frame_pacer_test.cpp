#include <gtest/gtest.h>

#include <chrono>

#include "hosts/FramePacer.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Passes that take no time (a swap that does not wait for the display) come no faster than
// the refresh; a refresh that is not known counts as 60 a second.
TEST(FramePacer, QuickPassesComeNoFasterThanTheRefresh) {
    const struct {
        double refreshHz;
        milliseconds tenPasses;
    } cases[] = {{50, milliseconds(200)}, {0, milliseconds(166)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refreshHz);
        rt::FramePacer pacer(c.refreshHz);
        const auto start = Clock::now();
        for (int pass = 0; pass < 10; ++pass)
            pacer.waitForNextFrame();
        EXPECT_GE(Clock::now() - start, c.tenPasses);
    }
}

// A pass that took a whole refresh already (the swap waited for the display) is not made
// later; a quicker one waits only for what is left of its refresh.
TEST(FramePacer, WaitsOnlyForWhatIsLeftOfTheRefresh) {
    const Clock::time_point start{};
    const rt::FramePacer pacer(20, start);
    EXPECT_EQ(pacer.waitLeft(start + milliseconds(80)), Clock::duration::zero());
    EXPECT_EQ(pacer.waitLeft(start + milliseconds(50)), Clock::duration::zero());
    EXPECT_EQ(pacer.waitLeft(start + milliseconds(10)), milliseconds(40));
}

}  // namespace
