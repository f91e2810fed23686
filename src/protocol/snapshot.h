#pragma once

#include <array>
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
    /// The object that bytes of the right size are about, without looking at the rest.
    static std::optional<int> objectOf(Bytes bytes);
};

}  // namespace crumple
