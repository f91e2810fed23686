#pragma once

#include "engine/base/color.h"
#include "engine/base/run_long.h"

namespace crumple {

constexpr int kPlayersInMatch = 2;

constexpr const char* kLobbyScene = "PvP";
constexpr const char* kMatchScene = "PvPMain";

/// The preferences through which the pieces of a match tell one another how it stands.
namespace matchKey {
constexpr const char* kPlayerCount = "CurrntPVP";
constexpr const char* kWinner = "winnerPVP";
constexpr const char* kOutcome = "statwInL";
constexpr const char* kDamageScore = "damagescorePVP";
constexpr const char* kAirScore = "airscorePVP";
constexpr const char* kFlipScore = "flipscorePVP";
constexpr const char* kBoneScore = "bonebreakingscorePVP";
constexpr const char* kTotalScore = "totalscorePVP";
}  // namespace matchKey

/// The values of `matchKey::kOutcome`.
namespace outcome {
constexpr const char* kWin = "!!! YOU WIN !!!";
constexpr const char* kLose = "!!! YOU LOSE !!!";
constexpr const char* kBroken = "BROKEN COMPLETED!";
}  // namespace outcome

/// The outcome code and the player colours of the online mode.
struct PelminConfig {
    enum Outcome { kNone, kWin, kLose, kBroken };

    /// Of the last end title that this run has shown.
    static inline RunLong<int> WHO_WIN;

    /// Black for anybody but the players numbered 0 and 1.
    static Color GetColor(int playerNumber);
};

/// False once the other player has left the match.
bool hasOpponent();
/// Whether a screen of that shape is one of the long phones, on which the end of a match is drawn smaller.
bool isLongScreen(float aspect);
float endScreenScale(float aspect);

}  // namespace crumple
