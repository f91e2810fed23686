/*
 * Splits a signal into low, middle and high bands, one sample at a time. `tune` must come first,
 * as `scale_` starts at 0 and silences the filter; later calls leave the two state values alone,
 * so the sound carries on through a change.
 */
#pragma once

#include "engine/audio/samples.h"
#include "engine/base/math.h"

namespace crumple {

/// A two-pole state-variable filter, which stays stable however fast it is retuned.
class Filter {
public:
    struct Bands {
        float low;
        float band;
        float high;
    };

    void tune(float hertz, float resonance) {
        // The cap keeps the tangent finite, since it runs off to infinity at half the sample rate.
        slope_ = std::tan(kPi * std::min(hertz / kSampleRate, 0.45f));
        damping_ = 1 / resonance;
        scale_ = 1 / (1 + slope_ * (slope_ + damping_));
    }

    Bands process(float input) {
        const float high = (input - (slope_ + damping_) * bandState_ - lowState_) * scale_;
        const float band = slope_ * high + bandState_;
        const float low = slope_ * band + lowState_;
        bandState_ = band + slope_ * high;
        lowState_ = low + slope_ * band;
        return {low, band * damping_, high};
    }

private:
    float slope_ = 0;
    float damping_ = 0;
    float scale_ = 0;
    float bandState_ = 0;
    float lowState_ = 0;
};

}  // namespace crumple
