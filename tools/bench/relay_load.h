#pragma once

#include <functional>

#include "protocol/wire.h"

namespace crumple {

/// Players in pairs on loopback, each on a socket of its own, and a relay that passes on what they send each other. A
/// player is sent from and read by one load thread only.
class RelayLoad {
public:
    /// The networked object of a pair's first or second player.
    static constexpr int figureOf(int player) { return objectId(1 + player % 2, 1); }

    /// What one turn of play saw.
    struct Turn {
        double secondsASnapshot;  ///< The relay's processor time for each snapshot that arrived.
        double lostShare;         ///< Of the snapshots sent.
        double p99Seconds;        ///< From a sender to its partner, of the players that are read at once.
    };

    explicit RelayLoad(int matches) : players_(2 * matches) {}
    virtual ~RelayLoad() = default;

    /// Has every player send snapshots at the game's rate.
    Turn play();

protected:
    int players() const { return players_; }

private:
    struct Played {
        int delivered;
        double loadSeconds;  ///< The processor time of the load threads.
        std::vector<double> latencies;
    };

    Played play(int snapshotsEach);
    virtual void send(int player, Bytes snapshot) = 0;
    /// Hands over each snapshot that is waiting.
    virtual void receive(int player, const std::function<void(Bytes)>& each) = 0;

    const int players_;
};

}  // namespace crumple
