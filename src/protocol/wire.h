#pragma once

#include <cstdint>
#include <span>

#include "engine/base/math.h"

namespace crumple {

using Bytes = std::span<const std::uint8_t>;

constexpr std::uint32_t kProtocolVersion = 1;
/// Small enough that no message is ever split over datagrams.
constexpr std::size_t kLargestMessage = 1200;

/// Why a connection ended. The numbers are sent, and stay the same in every version.
enum class DisconnectCause : std::uint32_t { lost, requested, unreachable, wrongVersion, misbehaved, serverStopped };

const char* describe(DisconnectCause cause);

/// Actors count from 1 in the order they came into a room. The master is the lowest of those still there.
constexpr int kLastActor = 0x7fff;

/// An object's id tells who made it, so a player can name a new one without asking.
constexpr int objectId(int actor, std::uint16_t serial) {
    return actor << 16 | serial;
}
constexpr int creatorOf(int object) {
    return object >> 16;
}
constexpr int kMostObjectsPerPlayer = 16;

/// Whether a number from the network is safe to place or move something by. NaN is not.
inline bool isSane(float number) {
    return std::abs(number) <= 1e6f;
}

struct Pose {
    Vec2 position;
    float rotation = 0;

    bool valid() const { return isSane(position.x) && isSane(position.y) && isSane(rotation); }
};

}  // namespace crumple
