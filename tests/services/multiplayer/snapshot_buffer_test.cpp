/*
 * Sends a buffer the snapshots of one body moving and spinning evenly, loses about one in twenty,
 * delays the others by 0.1 to 0.2 s, and advances it at 60 frames a second. From the differences
 * between successive frames it checks speed and spin to within 15%, and that the shown pose lags
 * by less than 0.4 s.
 */
#include "services/multiplayer/snapshot_buffer.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/base/random.h"

namespace crumple {
namespace {

TEST(SnapshotBuffer, SteadyMotionStaysSteadyUnderJitterAndLoss) {
    constexpr double kFrame = 1.0 / 60;
    constexpr float kSpeed = 20;
    constexpr float kSpin = 700;
    constexpr double kSendersHeadStart = 500;
    Random chance(3);
    std::multimap<double, Snapshot> arrivals;
    for (double time = 0; time < 21; time += Snapshot::kInterval) {
        Snapshot snapshot{.bodyCount = 1, .sentAt = kSendersHeadStart + time};
        snapshot.bodies[0].pose = {{kSpeed * time, 0}, wrapAngle(kSpin * time)};
        if (chance.real() > 0.05f) arrivals.emplace(time + chance.real(0.1f, 0.2f), snapshot);
    }

    SnapshotBuffer buffer;
    Pose last;
    for (double now = 0; now < 20; now += kFrame) {
        // Sending goes on for a second after the last frame, so a later arrival is left in the map
        // and begin() can be dereferenced.
        for (; arrivals.begin()->first <= now; arrivals.erase(arrivals.begin()))
            buffer.add(arrivals.begin()->second, now);
        const Snapshot* current = buffer.advance(now, kFrame);
        if (!current) continue;
        const Pose pose = current->bodies[0].pose;
        if (now > 1) {
            ASSERT_NEAR((pose.position.x - last.position.x) / kFrame, kSpeed, kSpeed * 0.15) << now;
            ASSERT_NEAR(angleBetween(last.rotation, pose.rotation) / kFrame, kSpin, kSpin * 0.15) << now;
            ASSERT_LT(now - pose.position.x / kSpeed, 0.4) << "too far behind at " << now;
        }
        last = pose;
    }
}

}  // namespace
}  // namespace crumple
