/*
 * Numbers the leaderboards and names them; the numbers index the identifier lists, so order
 * matters.
 */
#pragma once

#include <array>

namespace crumple {

enum class Leaderboard { missions, maps, vehicles, doubleCoins, bestScore, coins, characters, props };

constexpr auto enumNames(Leaderboard) {
    return std::array{"missions", "maps", "vehicles", "doubleCoins", "bestScore", "coins", "characters", "props"};
}

}  // namespace crumple
