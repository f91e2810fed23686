/*
 * Measures how loud a run of PCM frames gets and how sharply it steps, taking the larger of the
 * two channels' differences; a peak is the largest jump from silence.
 */
#pragma once

#include <algorithm>
#include <span>

#include "engine/audio/samples.h"

namespace crumple {

// Measures of sound, as shares of full scale.

inline float jumpBetween(PcmFrame from, PcmFrame to) {
    return std::max(std::abs(to.left - from.left), std::abs(to.right - from.right)) / PcmFrame::kFullScale;
}

inline float peakOf(std::span<const PcmFrame> frames) {
    float peak = 0;
    for (const PcmFrame frame : frames) peak = std::max(peak, jumpBetween({}, frame));
    return peak;
}

inline float largestJumpIn(std::span<const PcmFrame> frames) {
    float jump = 0;
    // Starts at the second frame, so an empty span or a lone frame gives 0.
    for (std::size_t i = 1; i < frames.size(); ++i) jump = std::max(jump, jumpBetween(frames[i - 1], frames[i]));
    return jump;
}

}  // namespace crumple
