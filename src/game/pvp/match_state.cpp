/*
 * Answers small questions about the match from the stored player count, a player's number or the
 * screen's aspect.
 */
#include "game/pvp/match_state.h"

#include <algorithm>

#include "services/preferences/preferences.h"

namespace crumple {

Color PelminConfig::GetColor(int playerNumber) {
    constexpr Color kColors[kPlayersInMatch] = {Color::fromBytes(255, 71, 0), Color::fromBytes(0, 128, 255)};
    return playerNumber >= 0 && playerNumber < kPlayersInMatch ? kColors[playerNumber] : kBlack;
}

bool hasOpponent() {
    return preferences().getInt(matchKey::kPlayerCount) == kPlayersInMatch;
}

bool isLongScreen(float aspect) {
    constexpr float kLongScreens[] = {2.16f, 2.17f, 2.11f, 2.06f, 2};
    return std::ranges::count(kLongScreens, aspect) > 0;
}

float endScreenScale(float aspect) {
    return isLongScreen(aspect) ? 0.85f : 0.95f;
}

}  // namespace crumple
