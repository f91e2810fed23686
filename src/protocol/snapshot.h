#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <optional>

#include "protocol/wire.h"

namespace crumple {

struct BodyState {
    Pose pose;
    Vec2 velocity;
    float angularVelocity = 0;
};

/// Every body of one networked object at one moment. It is sent as it lies in memory, up to its last body, and the
/// server passes it on untouched.
struct Snapshot {
    static constexpr int kMostBodies = 24;
    static constexpr double kInterval = 1.0 / 20;

    std::int32_t object = 0;
    std::int32_t bodyCount = 0;
    double sentAt = 0;  ///< Real seconds on the sender's clock.
    std::array<BodyState, kMostBodies> bodies;

    Bytes bytes() const;
    /// Nothing if the bytes have the wrong size, or any number in them is not finite or is absurdly large.
    static std::optional<Snapshot> parse(Bytes bytes);
    /// The object that bytes of the right size are about, without looking at the rest. Inline, as the server calls it
    /// for every snapshot that it passes on.
    static std::optional<int> objectOf(Bytes bytes);
};

inline std::optional<int> Snapshot::objectOf(Bytes bytes) {
    constexpr std::size_t kHeaderSize = offsetof(Snapshot, bodies);
    const auto integerAt = [&](std::size_t offset) {
        std::int32_t integer = 0;
        std::memcpy(&integer, bytes.data() + offset, sizeof integer);
        return integer;
    };
    if (bytes.size() < kHeaderSize) return std::nullopt;
    const int count = integerAt(offsetof(Snapshot, bodyCount));
    if (count < 1 || count > kMostBodies || bytes.size() != kHeaderSize + count * sizeof(BodyState))
        return std::nullopt;
    return integerAt(offsetof(Snapshot, object));
}

}  // namespace crumple
