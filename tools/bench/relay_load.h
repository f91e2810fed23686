#pragma once

#include "protocol/wire.h"

namespace crumple {

/// Players in pairs on loopback, each on a socket of its own, and a relay that passes on what they send each other. A
/// player is sent from and read by one load thread only.
class RelayLoad {
public:
    static constexpr int kPlayers = 2000;
    /// The networked object of a pair's first or second player.
    static constexpr int figureOf(int player) { return objectId(1 + player % 2, 1); }

    virtual ~RelayLoad() = default;

    /// Has every player send snapshots at the game's rate. Returns the processor time that the relay takes for each one
    /// that arrives: that of the process, less the load's.
    double secondsASnapshot();

private:
    struct Played {
        int delivered;
        double loadSeconds;  ///< The processor time of the load threads.
    };

    Played play(int snapshotsEach);
    virtual void send(int player, Bytes snapshot) = 0;
    /// Returns how many snapshots were waiting.
    virtual int receive(int player) = 0;
};

}  // namespace crumple
