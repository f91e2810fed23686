#pragma once

#include <array>

namespace crumple {

/// How a change is spread over its time. `none` is for a setting that was left out; used all the same, it is linear.
/// The `Back` eases overshoot a little, and `step` holds the old value until the time is up.
enum class Ease { none, linear, in, out, inOut, inBack, outBack, outBounce, step };

constexpr auto enumNames(Ease) {
    return std::array{"none", "linear", "in", "out", "inOut", "inBack", "outBack", "outBounce", "step"};
}

/// How far the change has come at `progress`: exactly 0 up to 0, and exactly 1 from 1 on.
float eased(Ease ease, float progress);

/// The same after `elapsed` of `duration`. What takes no time is complete.
inline float eased(Ease ease, float elapsed, float duration) {
    return elapsed >= duration ? 1 : eased(ease, elapsed / duration);
}

}  // namespace crumple
