#pragma once

#include "game/shared/score_line.h"

namespace crumple {

using SCOREPVP = SCORE;

/// The local player's score in a match: the damage as it comes in, and the stored tally at the finish.
class ScoreManagerPVP final : public Component {
public:
    static void describe(Schema<ScoreManagerPVP>& schema);
    static inline Ref<ScoreManagerPVP> Instance;

    /// Adds damage points.
    void SetScore(int points) { curScore = saturatingAdd(curScore, points); }
    /// Stores each line and the total, which is their sum, or half of it once the opponent has left.
    void SetScoreALL(float timeAir, float timeBone, float timeFlip);

private:
    void start() override;
    void storeLine(const char* key, int points);

    int curScore = 0;
    int totalScore = 0;
    SCOREPVP AirTimeScore;
    SCOREPVP FlipScore;
    SCOREPVP BoneBreakingScore;
};

}  // namespace crumple
