/*
 * Collects the player's totals and sends them to the social service as leaderboard scores and
 * achievements. `currentTotals` takes a snapshot from the `DataManager` counters and the
 * preferences, so the manager must exist by then. Both tables name totals by pointer to member,
 * which lets one loop serve every leaderboard and another every achievement.
 */
#include "game/economy/social_report.h"

#include <limits>

#include "game/economy/player_data.h"
#include "game/shared/round_state.h"
#include "services/preferences/preferences.h"
#include "services/social/social.h"

namespace crumple {
namespace {

using Total = int PlayerTotals::*;

constexpr std::pair<Leaderboard, Total> kScores[] = {
    {Leaderboard::missions, &PlayerTotals::missions},     {Leaderboard::maps, &PlayerTotals::maps},
    {Leaderboard::vehicles, &PlayerTotals::vehicles},     {Leaderboard::doubleCoins, &PlayerTotals::doubleCoins},
    {Leaderboard::bestScore, &PlayerTotals::bestScore},   {Leaderboard::coins, &PlayerTotals::coins},
    {Leaderboard::characters, &PlayerTotals::characters}, {Leaderboard::props, &PlayerTotals::props}};

// Matches when the chosen total lies from `least` to `most`, both included. Without a `most` the
// tier has no upper end.
struct Tier {
    int achievement;
    Total total;
    int least;
    int most = std::numeric_limits<int>::max();
};

// Tiers on the same total must not overlap, or one total would yield two achievements. With 12
// maps only achievement 7 matches; at 15 it gives way to 8.
constexpr Tier kTiers[] = {
    {1, &PlayerTotals::adverts, 1},
    {3, &PlayerTotals::missions, 1, 2},
    {4, &PlayerTotals::missions, 3, 4},
    {5, &PlayerTotals::missions, 10},
    {6, &PlayerTotals::maps, 5, 9},
    {7, &PlayerTotals::maps, 10, 14},
    {8, &PlayerTotals::maps, 15},
    {9, &PlayerTotals::vehicles, 5, 6},
    {10, &PlayerTotals::vehicles, 7, 10},
    {11, &PlayerTotals::vehicles, 11},
    {12, &PlayerTotals::doubleCoins, 10, 19},
    {13, &PlayerTotals::doubleCoins, 20, 49},
    {14, &PlayerTotals::doubleCoins, 50},
    {15, &PlayerTotals::bestScore, 10'000, 99'999},
    {16, &PlayerTotals::bestScore, 100'000, 999'999},
    {17, &PlayerTotals::bestScore, 1'000'000},
    {18, &PlayerTotals::coins, 5'000, 49'999},
    {19, &PlayerTotals::coins, 50'000, 249'999},
    {20, &PlayerTotals::coins, 250'000},
};

// Every achievement is reported with this same figure, whatever the total behind it.
constexpr int kReportedProgress = 99;

PlayerTotals currentTotals() {
    const DataManager& data = *DataManager::Instance;
    return {.adverts = data.IntAds,
            .missions = data.Missions,
            .maps = data.Maps,
            .vehicles = data.Vehicle,
            .doubleCoins = data.X2Coins,
            .bestScore = preferences().getInt(std::to_string(BadLogic::nameMap) + "BESTSCORE"),
            .coins = preferences().getInt("COIN"),
            .characters = data.Character,
            .props = data.Props};
}

}  // namespace

std::vector<int> socialAchievements(const PlayerTotals& totals) {
    std::vector<int> reached;
    for (const Tier& tier : kTiers) {
        // Only the tier that holds the total now is listed, not the lower ones already passed.
        if (totals.*tier.total >= tier.least && totals.*tier.total <= tier.most) reached.push_back(tier.achievement);
    }
    return reached;
}

void reportToSocialService() {
    const PlayerTotals totals = currentTotals();
    // Scores and achievements are drawn from the same snapshot, so they agree with each other.
    for (const auto& [board, total] : kScores) social().reportScore(board, static_cast<float>(totals.*total));
    for (const int achievement : socialAchievements(totals)) social().reportAchievement(achievement, kReportedProgress);
}

}  // namespace crumple
