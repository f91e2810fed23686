#pragma once

#include <chrono>
#include <thread>

namespace crumple {

/// Calls `step` until `holds`, for what happens on another thread. The limit only ends a test that has already failed.
template <class Step, class Condition>
[[nodiscard]] bool eventually(Step step, Condition holds) {
    using namespace std::chrono_literals;
    const auto limit = std::chrono::steady_clock::now() + 30s;
    for (step(); !holds(); step()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace crumple
