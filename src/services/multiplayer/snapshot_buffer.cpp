#include "services/multiplayer/snapshot_buffer.h"

namespace crumple {
namespace {

constexpr std::size_t kMostSnapshots = 32;
/// Enough to ride out one lost snapshot.
constexpr double kLeastDelay = 2 * Snapshot::kInterval;
constexpr double kDelayPerJitter = 3;
constexpr double kLagSmoothing = 0.05;
/// A lag that changes by more is a stall or another sender's clock, and playback starts afresh.
constexpr double kLargestLagChange = 1;
/// Playback finds its target by running a little fast or slow, which the eye does not notice.
constexpr double kCatchUpPerSecond = 2;
constexpr double kLargestSpeedChange = 0.2;
constexpr double kLongestGuess = Snapshot::kInterval;

BodyState between(const BodyState& from, const BodyState& to, float t) {
    return {{blend(from.pose.position, to.pose.position, t),
             from.pose.rotation + angleBetween(from.pose.rotation, to.pose.rotation) * t},
            blend(from.velocity, to.velocity, t),
            blend(from.angularVelocity, to.angularVelocity, t)};
}

}  // namespace

void SnapshotBuffer::add(const Snapshot& snapshot, double now) {
    const double stray = now - snapshot.sentAt - lag_;
    if (snapshots_.empty() || std::abs(stray) > kLargestLagChange) {
        snapshots_.reserve(kMostSnapshots + 1);
        snapshots_.assign(1, snapshot);
        lag_ += stray;
        playhead_ = playbackTarget(now);
        return;
    }
    lag_ += stray * kLagSmoothing;
    jitter_ += (std::abs(stray) - jitter_) * kLagSmoothing;

    const auto place = std::ranges::lower_bound(snapshots_, snapshot.sentAt, {}, &Snapshot::sentAt);
    if (place != snapshots_.end() && place->sentAt == snapshot.sentAt) return;
    snapshots_.insert(place, snapshot);
    if (snapshots_.size() > kMostSnapshots) snapshots_.erase(snapshots_.begin());
}

const Snapshot* SnapshotBuffer::advance(double now, double delta) {
    if (snapshots_.empty()) return nullptr;
    const double behind = playbackTarget(now) - (playhead_ + delta);
    playhead_ += delta * (1 + std::clamp(behind * kCatchUpPerSecond, -kLargestSpeedChange, kLargestSpeedChange));
    while (snapshots_.size() > 2 && snapshots_[1].sentAt <= playhead_) snapshots_.erase(snapshots_.begin());

    const Snapshot& from = snapshots_.front();
    if (snapshots_.size() == 1 || playhead_ <= from.sentAt) return &from;
    const Snapshot& to = snapshots_[1];
    // Past the newest, the motion carries on for a moment, but never for longer than it was seen.
    const double span = to.sentAt - from.sentAt;
    const auto t = static_cast<float>(std::min(playhead_ - from.sentAt, span + std::min(span, kLongestGuess)) / span);
    current_.bodyCount = to.bodyCount;
    for (int i = 0; i < to.bodyCount; ++i) current_.bodies[i] = between(from.bodies[i], to.bodies[i], t);
    return &current_;
}

double SnapshotBuffer::playbackTarget(double now) const {
    return now - lag_ - kLeastDelay - jitter_ * kDelayPerJitter;
}

}  // namespace crumple
