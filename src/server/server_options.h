#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "protocol/server_address.h"
#include "protocol/web_api.h"

namespace crumple {

struct ServerOptions {
    using Clock = std::function<std::chrono::sys_seconds()>;

    static std::chrono::sys_seconds systemTime() {
        return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    }

    ServerAddress address;   ///< A port of 0 means any free one.
    std::string dataFolder;  ///< Without one, leaderboards last only as long as the server.
    std::optional<RedeemOffer> redeem;
    Clock clock = systemTime;  ///< Called from the server's own threads.

    // What a report to the social service must name.
    std::string gameId;
    std::string gameKey;
    std::vector<std::string> leaderboards;

    int maxPlayers = 64;
    int maxPlayersPerAddress = 32;
    /// A client that keeps sending more than this is dropped. A match needs about 25, and 100 in a pile-up.
    int messagesPerSecond = 300;
};

}  // namespace crumple
