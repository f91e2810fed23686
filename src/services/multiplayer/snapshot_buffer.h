#pragma once

#include <vector>

#include "protocol/snapshot.h"

namespace crumple {

/// Turns snapshots that come late, unevenly, out of order or not at all into smooth motion, by playing them back a
/// little behind the newest. All its times are real seconds, so neither side's slow motion disturbs it.
class SnapshotBuffer {
public:
    void add(const Snapshot& snapshot, double now);
    /// About when a snapshot with that time stamp is due here.
    double toLocalTime(double sentAt) const { return sentAt + lag_; }

    /// Moves the playback on by a frame, and gives the bodies at that moment; null before the first snapshot.
    const Snapshot* advance(double now, double delta);

private:
    double playbackTarget(double now) const;

    std::vector<Snapshot> snapshots_;  ///< The oldest first.
    Snapshot current_;
    double lag_ = 0;     ///< The mean of arrival time less time stamp: the link's delay and the two clocks' difference.
    double jitter_ = 0;  ///< How far one arrival strays from that, on average.
    double playhead_ = 0;
};

}  // namespace crumple
