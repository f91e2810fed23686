/*
 * Appends mixed frames as time passes, counted from the total so rounding does not build up.
 */
#include "engine/audio/recording.h"

namespace crumple {

void Recording::advance(float seconds) {
    const std::size_t before = frames_.size();
    seconds_ += seconds;
    frames_.resize(samplesIn(seconds_));
    mixer().mix(std::span(frames_).subspan(before));
}

}  // namespace crumple
