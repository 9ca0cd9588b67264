#pragma once

#include <chrono>

namespace rt {

// Keeps a window's loop from running faster than the display's refresh. Where the swap waits
// for the display, a pass already takes a whole refresh and nothing is slept; where it does not
// (a virtual X server, a hidden or minimised window), the loop sleeps to the next frame time
// instead of drawing as fast as the processor allows.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // `refreshHz` at or below zero counts as 60. The first pass begins at `firstPassStart`.
    explicit FramePacer(double refreshHz, Clock::time_point firstPassStart = Clock::now());

    // How long a pass that ends at `now` must still wait for its next frame time: nothing
    // once a whole refresh has gone by since the pass began.
    Clock::duration waitLeft(Clock::time_point now) const;
    // Called at the end of each pass: sleeps until one refresh after the pass began.
    void waitForNextFrame();

  private:
    Clock::duration period_;
    Clock::time_point passStart_;
};

}  // namespace rt
