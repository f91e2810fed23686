#pragma once

#include <chrono>

namespace crumple {

/// Holds a loop to sixty frames in each second of the wall clock.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Sleeps until the next frame is due. Returns how many are: more than one if the machine has fallen behind.
    int wait();
    /// Counts the next frame from now, so that the time that has just gone, as on loading a scene, is never played
    /// afterwards as a burst of frames.
    void restart() { due_ = Clock::now(); }

private:
    Clock::time_point due_ = Clock::now();
};

}  // namespace crumple
