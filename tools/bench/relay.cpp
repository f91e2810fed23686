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

constexpr auto kPatience = 10s;
constexpr int kTurns = 3;

/// The game's own server, with every pair in a room.
class ServerRelay final : public RelayLoad {
public:
    ServerRelay() {
        for (int player = 0; player < kPlayers; ++player) {
            players_.push_back(Transport::connect(*Transport::resolve(kLoopback), server_.port()));
            if (!players_.back()) throw std::runtime_error("cannot open a socket");
        }
        const Profile profile{"Bench"};
        awaitAll<Welcome>(kPlayers);
        for (int host = 0; host < kPlayers; host += 2) ask(host, CreateRoom{profile, std::to_string(host), 2});
        awaitAll<Joined>(kPlayers / 2);
        for (int host = 0; host < kPlayers; host += 2) ask(host + 1, JoinRoom{profile, std::to_string(host)});
        awaitAll<Joined>(kPlayers / 2);
        for (int player = 0; player < kPlayers; ++player) ask(player, Spawn{figureOf(player), "figure"});
        awaitAll<Spawn>(kPlayers);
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

    int receive(int player) override {
        int count = 0;
        while (const auto event = players_[player]->poll()) count += event->channel == Channel::snapshots;
        return count;
    }

    RoomServer server_{{.maxPlayers = kPlayers, .maxPlayersPerAddress = kPlayers}};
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
    // The machine's other work sways each measurement, so the two relays take turns and the middle ratio stands.
    std::vector<double> ratios;
    for (int turn = 0; turn < kTurns; ++turn) {
        const double bare = BareRelay().secondsASnapshot();
        const double server = ServerRelay().secondsASnapshot();
        fmt::print(stderr, "A snapshot costs the server {:.1f} µs, and a bare relay {:.1f} µs.\n", server * 1e6,
                   bare * 1e6);
        ratios.push_back(server / bare);
    }
    return {{"relay_over_bare_udp", median(std::move(ratios)), 1.25}};
}

}  // namespace crumple
