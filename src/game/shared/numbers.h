#pragma once

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace crumple {

/// The integer part, held within the range of a score or a balance. Not a number is 0.
inline int saturate(double value) {
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

inline int saturatingAdd(int a, int b) {
    return saturate(static_cast<double>(a) + b);
}

/// Halves go to the even neighbour, here and below.
inline int roundToInt(float value) {
    return saturate(std::nearbyint(value));
}

inline float roundToHundredths(float value) {
    return static_cast<float>(std::nearbyint(value * 100.0) / 100);
}

/// A stored or chosen index that lies outside its list reads as 0.
template <class List>
int indexWithin(const List& list, int index) {
    return index >= 0 && index < std::ssize(list) ? index : 0;
}

/// `step` places on from `index`, going round a list of `count`.
inline int cycled(int index, int step, int count) {
    return ((index + step) % count + count) % count;
}

}  // namespace crumple
