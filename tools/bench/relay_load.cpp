#include "bench/relay_load.h"

#include <stdexcept>
#include <thread>

#include "bench/meters.h"
#include "protocol/snapshot.h"

namespace crumple {
namespace {

constexpr int kRagdollBodies = 15;
constexpr int kSnapshotsEach = 60;
constexpr int kFewestDelivered = RelayLoad::kPlayers * kSnapshotsEach * 9 / 10;

double otherThreadsSeconds() {
    return processSeconds() - threadSeconds();
}

}  // namespace

double RelayLoad::secondsASnapshot() {
    const std::chrono::duration<double> gap(Snapshot::kInterval / kPlayers);
    const auto start = std::chrono::steady_clock::now();
    const double before = otherThreadsSeconds();
    Snapshot snapshot{.bodyCount = kRagdollBodies};
    int delivered = 0;
    for (int turn = 0; turn < kPlayers * kSnapshotsEach; ++turn) {
        std::this_thread::sleep_until(start + turn * gap);
        const int player = turn % kPlayers;
        snapshot.object = figureOf(player);
        delivered += receive(player);
        send(player, snapshot.bytes());
    }
    std::this_thread::sleep_for(gap * kPlayers);
    for (int player = 0; player < kPlayers; ++player) delivered += receive(player);
    if (delivered < kFewestDelivered) throw std::runtime_error("the relay lost more than a tenth of the snapshots");
    return (otherThreadsSeconds() - before) / delivered;
}

}  // namespace crumple
