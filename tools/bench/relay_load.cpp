#include "bench/relay_load.h"

#include <sys/prctl.h>

#include <atomic>
#include <thread>
#include <vector>

#include "bench/meters.h"
#include "protocol/snapshot.h"

namespace crumple {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kRagdollBodies = 15;
constexpr int kSnapshotsEach = 30;
constexpr int kSnapshotsToSettle = 20;
/// A single thread would have to send every 25 µs. Its sleeps overshoot that, so it sends in little bursts, which a
/// relay reads at one wake rather than one each: a gentler load than that of players on machines of their own.
constexpr int kLoadThreads = 4;
/// The first pairs play on a thread of their own that reads them this often, so that the time a snapshot takes to
/// reach the partner is known to within this. The others are read only when they next send.
constexpr int kTimedPlayers = 64;
constexpr auto kTimedReadGap = 250us;
constexpr auto kLongestWay = 100ms;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

RelayLoad::Played RelayLoad::play(int snapshotsEach) {
    const std::chrono::duration<double> gap(Snapshot::kInterval / players_);
    const int turns = players_ * snapshotsEach;
    const auto start = Clock::now();
    const auto turnTime = [&](int turn) { return start + std::chrono::duration_cast<Clock::duration>(turn * gap); };
    const auto snapshotOf = [start](int player) {
        return Snapshot{.object = figureOf(player), .bodyCount = kRagdollBodies, .sentAt = secondsSince(start)};
    };

    std::atomic<int> delivered = 0;
    std::atomic<double> loadSeconds = 0;
    std::vector<double> latencies;
    const auto count = [&delivered](Bytes) { ++delivered; };
    {
        std::vector<std::jthread> threads;
        for (int first = 0; first < kLoadThreads; ++first) {
            threads.emplace_back([&, first] {
                prctl(PR_SET_TIMERSLACK, 1);  // Wakes on time, rather than up to 50 µs late.
                const double began = threadSeconds();
                for (int turn = first; turn < turns; turn += kLoadThreads) {
                    const int player = turn % players_;
                    if (player < kTimedPlayers) continue;
                    std::this_thread::sleep_until(turnTime(turn));
                    receive(player, count);
                    send(player, snapshotOf(player).bytes());
                }
                loadSeconds += threadSeconds() - began;
            });
        }
        threads.emplace_back([&] {
            prctl(PR_SET_TIMERSLACK, 1);
            const double began = threadSeconds();
            const auto time = [&](Bytes bytes) {
                const auto snapshot = Snapshot::parse(bytes);
                if (snapshot) latencies.push_back(secondsSince(start) - snapshot->sentAt);
            };
            for (int turn = 0; turn < turns; ++turn) {
                if (turn % players_ >= kTimedPlayers) continue;
                while (Clock::now() < turnTime(turn)) {
                    for (int player = 0; player < kTimedPlayers; ++player) receive(player, time);
                    std::this_thread::sleep_for(kTimedReadGap);
                }
                send(turn % players_, snapshotOf(turn % players_).bytes());
            }
            loadSeconds += threadSeconds() - began;
        });
    }
    // Whatever has not arrived by then has been lost. Every load thread has finished, so this one may read them all.
    std::this_thread::sleep_for(kLongestWay);
    for (int player = 0; player < players_; ++player) receive(player, count);
    delivered += static_cast<int>(latencies.size());
    return {delivered, loadSeconds, std::move(latencies)};
}

RelayLoad::Turn RelayLoad::play() {
    // Whatever follows the connections, such as ENet agreeing on bandwidth, is over by then.
    play(kSnapshotsToSettle);
    const double before = processSeconds() - threadSeconds();
    const auto [delivered, loadSeconds, latencies] = play(kSnapshotsEach);
    const double relaySeconds = processSeconds() - threadSeconds() - before - loadSeconds;
    return {.secondsASnapshot = relaySeconds / std::max(delivered, 1),
            .lostShare = 1 - static_cast<double>(delivered) / (players_ * kSnapshotsEach),
            .p99Seconds = percentile(latencies, 0.99)};
}

}  // namespace crumple
