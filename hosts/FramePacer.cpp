#include "hosts/FramePacer.h"

#include <thread>

namespace rt {

FramePacer::FramePacer(double refreshHz)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshHz > 0 ? refreshHz : 60.0)))) {}

void FramePacer::waitForNextFrame() {
    const Clock::time_point due = passStart_ + period_;
    if (Clock::now() < due) std::this_thread::sleep_until(due);
    passStart_ = Clock::now();
}

}  // namespace rt
