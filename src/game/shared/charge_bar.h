#pragma once

#include "engine/base/math.h"

namespace crumple {

/// The launch charge. While the button is held it swings from empty to full and back, lingering at either end.
class ChargeBar {
public:
    void press() {
        *this = {};
        pressing_ = true;
    }

    /// `sweepSeconds` is the time from empty to full.
    void advance(float seconds, float sweepSeconds) {
        if (!pressing_) return;
        timer_ += seconds;
        value_ = (rising_ ? timer_ : sweepSeconds - timer_) / sweepSeconds;
        if (value_ > 1 + kLinger || value_ < -kLinger) {
            rising_ = value_ < 0;
            timer_ = 0;
        }
    }

    /// Stops the swing and returns the charge.
    float release() {
        pressing_ = false;
        return fill();
    }

    bool pressing() const { return pressing_; }
    float fill() const { return clamp01(value_); }

private:
    static constexpr float kLinger = 0.15f;

    float timer_ = 0;
    float value_ = 0;
    bool pressing_ = false;
    bool rising_ = true;
};

}  // namespace crumple
