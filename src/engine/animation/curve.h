#pragma once

#include <algorithm>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/content/codec.h"

namespace crumple {

template <class T>
struct Keyframe {
    float time;
    T value;
    Ease ease;  ///< Of the way to this key.
};

/// The value at `time` between keys in order of time; level before the first and after the last. `valueOf` turns what a
/// key holds into something that can be blended.
template <class T, class ValueOf>
auto sampleKeys(const std::vector<Keyframe<T>>& keys, float time, ValueOf valueOf) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<T>::time);
    if (next == keys.begin()) return valueOf(next->value);
    const Keyframe<T>& last = next[-1];
    if (next == keys.end()) return valueOf(last.value);
    return blend(valueOf(last.value), valueOf(next->value),
                 eased(next->ease, time - last.time, next->time - last.time));
}

/// A number that changes over time. By default it eases in and out from (0, 0) to (1, 1).
struct Curve {
    std::vector<Keyframe<float>> keys{{0, 0, Ease::linear}, {1, 1, Ease::inOut}};

    float at(float time) const {
        return sampleKeys(keys, time, [](float value) { return value; });
    }
};

/// `[[time, value], [time, value, ease], ...]`.
template <>
struct Codec<Curve> {
    static Curve read(const Value& value);
};

/// Reads a list of `[time, value]` and `[time, value, ease]`.
template <class T, class ReadTime, class ReadValue>
std::vector<Keyframe<T>> readKeys(const Value& list, Ease usualEase, ReadTime readTime, ReadValue readValue) {
    std::vector<Keyframe<T>> keys;
    for (const Value& key : list.items()) {
        const std::vector<Value> parts = key.items();
        if (parts.size() != 2 && parts.size() != 3) key.fail("expected [time, value] or [time, value, ease]");
        const float time = readTime(parts[0]);
        if (!keys.empty() && time < keys.back().time) key.fail("the keys must be in order of time");
        keys.push_back({time, readValue(parts[1]), parts.size() == 3 ? parts[2].as<Ease>() : usualEase});
    }
    if (keys.empty()) list.fail("expected at least one key");
    return keys;
}

}  // namespace crumple
