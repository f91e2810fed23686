#pragma once

#include <vector>

namespace crumple {

/// What the social service hears about a player after a round.
struct PlayerTotals {
    int adverts = 0;
    int missions = 0;
    int maps = 0;
    int vehicles = 0;
    int doubleCoins = 0;
    int bestScore = 0;  ///< On the current map.
    int coins = 0;
    int characters = 0;
    int props = 0;
};

/// The social service's achievements that these totals stand at: one at most for each total.
std::vector<int> socialAchievements(const PlayerTotals& totals);

/// Reports the eight leaderboards' scores, then the achievements. Nothing waits for an answer.
void reportToSocialService();

}  // namespace crumple
