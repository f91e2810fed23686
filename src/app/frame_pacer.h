#pragma once

#include <chrono>

namespace crumple {

/// Holds a loop to sixty frames in each second of the wall clock.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Sleeps until the next frame is due. Returns how many are: more than one if the machine has fallen behind.
    int wait();

private:
    Clock::time_point due_ = Clock::now();
};

}  // namespace crumple
