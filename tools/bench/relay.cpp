#include <fmt/core.h>
#include <sys/resource.h>

#include "bench/bare_relay.h"
#include "bench/figures.h"
#include "bench/meters.h"
#include "server/room_server.h"

namespace crumple {
namespace {

using namespace std::chrono_literals;
using namespace message;

constexpr auto kPatience = 20s;
constexpr int kTurns = 3;
constexpr int kMatches = 1000;
/// Near the most that the server holds: one ENet host has at most 4,095 connections.
constexpr int kCrowdedMatches = 2000;
/// What is lost does not count in the relays' costs, which then mean little.
constexpr double kMostLostToMeasure = 0.1;

/// The game's own server, with every pair in a room.
class ServerRelay final : public RelayLoad {
public:
    explicit ServerRelay(int matches)
        : RelayLoad(matches), server_({.maxPlayers = players(), .maxPlayersPerAddress = players()}) {
        for (int player = 0; player < players(); ++player) {
            players_.push_back(Transport::connect(*Transport::resolve(kLoopback), server_.port()));
            if (!players_.back()) throw std::runtime_error("cannot open a socket");
        }
        const Profile profile{"Bench"};
        awaitAll<Welcome>(players());
        for (int host = 0; host < players(); host += 2) ask(host, CreateRoom{profile, std::to_string(host), 2});
        awaitAll<Joined>(players() / 2);
        for (int host = 0; host < players(); host += 2) ask(host + 1, JoinRoom{profile, std::to_string(host)});
        awaitAll<Joined>(players() / 2);
        for (int player = 0; player < players(); ++player) ask(player, Spawn{figureOf(player), "figure"});
        awaitAll<Spawn>(players());
    }

private:
    void ask(int player, ToServer request) { players_[player]->send(0, Channel::messages, encode(std::move(request))); }

    template <class Answer>
    void awaitAll(int count) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (count > 0) {
            if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server did not answer");
            for (const auto& player : players_) {
                while (const auto event = player->poll()) {
                    const auto answer = decode<ToGame>(event->bytes);
                    count -= answer && std::holds_alternative<Answer>(*answer);
                }
            }
        }
    }

    void send(int player, Bytes snapshot) override {
        players_[player]->send(0, Channel::snapshots, snapshot);
        players_[player]->flush();
    }

    void receive(int player, const std::function<void(Bytes)>& each) override {
        while (const auto event = players_[player]->poll()) {
            if (event->channel == Channel::snapshots) each(event->bytes);
        }
    }

    RoomServer server_;
    std::vector<std::unique_ptr<Transport>> players_;
};

/// A process is usually allowed only about a thousand sockets until it asks for more.
void allowManySockets() {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

}  // namespace

Figures measureRelay() {
    allowManySockets();
    // The machine's other work sways each measurement, so the two relays take turns, and the middle turn of each
    // figure stands, but for the losses, which count together: every turn sends as many.
    std::vector<double> ratios;
    std::vector<double> latencies;
    double lost = 0;
    for (const int matches : {kMatches, kCrowdedMatches}) {
        for (int turn = 0; turn < kTurns; ++turn) {
            const auto bare = BareRelay(matches, RoomServer::gatheringFor(2 * matches, 2 * matches)).play();
            const auto server = ServerRelay(matches).play();
            fmt::print(stderr,
                       "{} matches: a snapshot costs the server {:.1f} µs and a bare relay {:.1f} µs; 99 in 100 reach "
                       "the partner within {:.1f} ms and {:.1f} ms; {:.2f}% and {:.2f}% are lost.\n",
                       matches, server.secondsASnapshot * 1e6, bare.secondsASnapshot * 1e6,
                       server.p99Seconds * kMillisecondsInASecond, bare.p99Seconds * kMillisecondsInASecond,
                       server.lostShare * 100, bare.lostShare * 100);
            if (matches == kCrowdedMatches) {
                lost += server.lostShare / kTurns;
                continue;
            }
            if (std::max(server.lostShare, bare.lostShare) > kMostLostToMeasure) {
                throw std::runtime_error("a relay lost more than a tenth of the snapshots");
            }
            ratios.push_back(server.secondsASnapshot / bare.secondsASnapshot);
            latencies.push_back(server.p99Seconds * kMillisecondsInASecond);
        }
    }
    return {{"relay_over_bare_udp", median(std::move(ratios)), 1.1},
            {"relay_p99_ms", median(std::move(latencies)), 10},
            {"relay_lost_2000", lost, 0}};
}

}  // namespace crumple
