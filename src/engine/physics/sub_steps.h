#pragma once

#include <cstdint>

namespace crumple {

/// A run of sub-steps that is one step long. They are numbered from the start of the game.
struct SubSteps {
    static constexpr int kMostInAStep = 16;
    /// A run that starts within one step ends within the next.
    static constexpr int kRemembered = 2 * kMostInAStep;

    std::uint64_t end() const { return first + count; }

    std::uint64_t first = 0;
    int count = 0;
    float seconds = 1;
};

}  // namespace crumple
