#pragma once

#include <array>
#include <optional>
#include <utility>

#include "game/shared/numbers.h"

namespace crumple {

/// Decides when a flight is over: the body has to stay slow through a countdown of 3, 2, 1.
class RestWatch {
public:
    enum class State { moving, slowing, resting, over };

    State advance(float speed, float seconds) {
        if (speed >= kRestSpeed) {
            timer_ = kFullTimer;
            return State::moving;
        }
        timer_ -= seconds;
        return timer_ < kOverBelow ? State::over : timer_ < kRestingBelow ? State::resting : State::slowing;
    }

    /// The digit that the countdown has reached, unless this flight has shown it before.
    std::optional<int> takeDigit() {
        const int digit = roundToInt(timer_ + 1);
        if (digit < 1 || digit > std::ssize(shown_) || std::exchange(shown_[digit - 1], true)) return std::nullopt;
        return digit;
    }

private:
    static constexpr float kRestSpeed = 1;
    static constexpr float kFullTimer = 3;
    static constexpr float kRestingBelow = 2.5f;
    static constexpr float kOverBelow = -0.4f;

    float timer_ = kFullTimer;
    std::array<bool, 3> shown_{};
};

}  // namespace crumple
