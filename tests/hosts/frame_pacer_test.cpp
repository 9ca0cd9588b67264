#include <gtest/gtest.h>

#include <chrono>
#include <thread>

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
// later: the next pass starts at once.
TEST(FramePacer, APassThatTookAWholeRefreshIsNotSlept) {
    rt::FramePacer pacer(20);
    std::this_thread::sleep_for(milliseconds(80));
    const auto before = Clock::now();
    pacer.waitForNextFrame();
    EXPECT_LT(Clock::now() - before, milliseconds(40));
}

}  // namespace
