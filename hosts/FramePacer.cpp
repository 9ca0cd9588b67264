/*
 * Sleeps out the rest of a refresh period: at 50 Hz, a pass of 12 ms sleeps about 8.
 */
#include "hosts/FramePacer.h"

#include <thread>

namespace rt {

FramePacer::FramePacer(double refreshHz, Clock::time_point firstPassStart)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshHz > 0 ? refreshHz : 60.0)))),
      passStart_(firstPassStart) {}

FramePacer::Clock::duration FramePacer::waitLeft(Clock::time_point now) const {
    const Clock::time_point due = passStart_ + period_;
    return now < due ? due - now : Clock::duration::zero();
}

void FramePacer::waitForNextFrame() {
    const Clock::duration left = waitLeft(Clock::now());
    if (left > Clock::duration::zero()) std::this_thread::sleep_for(left);
    // Taken afresh after the sleep, so a late pass is not made up by shorter ones.
    passStart_ = Clock::now();
}

}  // namespace rt
