#pragma once

#include <deque>

#include "protocol/web_api.h"
#include "services/social/leaderboard.h"
#include "services/web/web_client.h"

namespace crumple {

/// Leaderboards and achievement progress, kept on the game server under an id that this install draws for itself and
/// tells nobody else. Requests are made one after another, so a query sees every report made before it.
class Social : public Current<Social>, private Referable {
public:
    struct Options {
        std::string gameId;
        std::string gameKey;
        std::vector<std::string> leaderboards;  ///< The identifier of each `Leaderboard`, in order.
    };

    explicit Social(Options options) : options_(std::move(options)) {}

    /// Tells whether the server knows this game. Nothing else needs to wait for it.
    void start(Referable& owner, std::function<void(bool success)> ready);

    // A report that fails is dropped: the next round reports the same totals again.
    void reportScore(Leaderboard board, float score);
    /// Achievements count from 1 to `kAchievementCount`, and progress from 0 to `kFullProgress`.
    void reportAchievement(int achievement, int progress);

    /// What a leaderboard screen shows, or nothing if the server cannot be reached. The handler goes with its owner.
    void fetchStandings(Referable& owner, Leaderboard board, std::function<void(const std::optional<Standings>&)> show);

private:
    struct Request {
        const char* path;
        WebClient::Form form;
        Ref<Referable> owner;
        WebClient::Handler handler;
    };

    const std::string& idOf(Leaderboard board) const;
    void enqueue(Request request);
    void sendFirst();
    void onAnswer(const WebAnswer& answer);

    Options options_;
    std::deque<Request> queue_;
};

inline Social& social() {
    return Social::current();
}

}  // namespace crumple
