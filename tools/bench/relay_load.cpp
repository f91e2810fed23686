#include "bench/relay_load.h"

#include <sys/prctl.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/meters.h"
#include "protocol/snapshot.h"

namespace crumple {
namespace {

constexpr int kRagdollBodies = 15;
constexpr int kSnapshotsEach = 30;
constexpr int kSnapshotsToSettle = 20;
constexpr int kFewestDelivered = RelayLoad::kPlayers * kSnapshotsEach * 9 / 10;
/// A single thread would have to send every 25 µs. Its sleeps overshoot that, so it sends in little bursts, which a
/// relay reads at one wake rather than one each: a gentler load than that of players on machines of their own.
constexpr int kLoadThreads = 4;

}  // namespace

RelayLoad::Played RelayLoad::play(int snapshotsEach) {
    const std::chrono::duration<double> gap(Snapshot::kInterval / kPlayers);
    const auto start = std::chrono::steady_clock::now();
    std::atomic<int> delivered = 0;
    std::atomic<double> loadSeconds = 0;
    {
        std::vector<std::jthread> threads;
        for (int first = 0; first < kLoadThreads; ++first) {
            threads.emplace_back([&, first] {
                prctl(PR_SET_TIMERSLACK, 1);  // Wakes on time, rather than up to 50 µs late.
                const double began = threadSeconds();
                Snapshot snapshot{.bodyCount = kRagdollBodies};
                int arrived = 0;
                for (int turn = first; turn < kPlayers * snapshotsEach; turn += kLoadThreads) {
                    std::this_thread::sleep_until(start + turn * gap);
                    const int player = turn % kPlayers;
                    snapshot.object = figureOf(player);
                    arrived += receive(player);
                    send(player, snapshot.bytes());
                }
                std::this_thread::sleep_until(start + (kPlayers * snapshotsEach + kPlayers) * gap);
                for (int player = first; player < kPlayers; player += kLoadThreads) arrived += receive(player);
                delivered += arrived;
                loadSeconds += threadSeconds() - began;
            });
        }
    }
    return {delivered, loadSeconds};
}

double RelayLoad::secondsASnapshot() {
    // Whatever follows the connections, such as ENet agreeing on bandwidth, is over by then.
    play(kSnapshotsToSettle);
    const double before = processSeconds() - threadSeconds();
    const auto [delivered, loadSeconds] = play(kSnapshotsEach);
    if (delivered < kFewestDelivered) throw std::runtime_error("the relay lost more than a tenth of the snapshots");
    return (processSeconds() - threadSeconds() - before - loadSeconds) / delivered;
}

}  // namespace crumple
