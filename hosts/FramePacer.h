#pragma once

#include <chrono>

namespace rt {

// Keeps a window's loop from running faster than the display's refresh. Where the swap waits
// for the display, a pass already takes a whole refresh and nothing is slept; where it does not
// (a virtual X server, a hidden or minimised window), the loop sleeps to the next frame time
// instead of drawing as fast as the processor allows.
class FramePacer {
  public:
    // `refreshHz` at or below zero counts as 60.
    explicit FramePacer(double refreshHz);

    // Called at the end of each pass: sleeps until one refresh after the pass began.
    void waitForNextFrame();

  private:
    using Clock = std::chrono::steady_clock;
    Clock::duration period_;
    Clock::time_point passStart_ = Clock::now();
};

}  // namespace rt
