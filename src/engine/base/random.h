#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/ensure.h"

namespace crumple {

/// A seeded generator that gives the same numbers with every compiler and standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `least` to `most`, both included.
    int integer(int least, int most) {
        ensure(least <= most, "an empty range");
        const auto count = static_cast<std::uint64_t>(std::int64_t{most} - least) + 1;
        return static_cast<int>(least + static_cast<std::int64_t>(next() % count));
    }

    float real(float least = 0, float most = 1) { return least + (most - least) * (next() >> 40) * 0x1p-24f; }

    template <class List>
    const auto& pick(const List& list) {
        return list[integer(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
        return bits ^ bits >> 31;
    }

    std::uint64_t state_;
};

}  // namespace crumple
