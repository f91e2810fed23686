/*
 * Turns a snapshot into bytes and back by copying its memory, so the layout asserted here is the
 * wire format. Size and body count are checked before the copy, the numbers after it.
 */
#include "protocol/snapshot.h"

#include <bit>
#include <cstring>

namespace crumple {
namespace {

constexpr std::size_t kHeaderSize = offsetof(Snapshot, bodies);
constexpr double kLatestTime = 1e9;

static_assert(std::endian::native == std::endian::little && std::is_standard_layout_v<Snapshot>);
static_assert(kHeaderSize == 16 && sizeof(BodyState) == 24 && sizeof(Snapshot) <= kLargestMessage);

bool isValid(const BodyState& body) {
    return body.pose.valid() && isSane(body.velocity.x) && isSane(body.velocity.y) && isSane(body.angularVelocity);
}

}  // namespace

Bytes Snapshot::bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(this), kHeaderSize + bodyCount * sizeof(BodyState)};
}

std::optional<Snapshot> Snapshot::parse(Bytes bytes) {
    // Bounds the size to 24 bodies, so the copy cannot overrun the snapshot.
    if (!objectOf(bytes)) return std::nullopt;
    Snapshot snapshot;
    std::memcpy(static_cast<void*>(&snapshot), bytes.data(), bytes.size());
    // NaN fails both comparisons, so it is rejected too.
    const bool timely = snapshot.sentAt >= 0 && snapshot.sentAt <= kLatestTime;
    if (!timely || !std::ranges::all_of(snapshot.bodies, isValid)) return std::nullopt;
    return snapshot;
}

}  // namespace crumple
