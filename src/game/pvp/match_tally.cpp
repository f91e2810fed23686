/*
 * Collects damage points during the flight and, at the finish, turns air time, flips and broken
 * bones into points and stores them with the total. Other match code reads the results from the
 * preferences.
 */
#include "game/pvp/match_tally.h"

#include "engine/scene/schema.h"
#include "game/pvp/match_state.h"
#include "services/preferences/preferences.h"

namespace crumple {

CRUMPLE_COMPONENT(ScoreManagerPVP);

void ScoreManagerPVP::describe(Schema<ScoreManagerPVP>& schema) {
    schema.field("AirTimeScore", &ScoreManagerPVP::AirTimeScore).required();
    schema.field("FlipScore", &ScoreManagerPVP::FlipScore).required();
    schema.field("BoneBreakingScore", &ScoreManagerPVP::BoneBreakingScore).required();
}

void ScoreManagerPVP::SetScoreALL(float timeAir, float timeBone, float timeFlip) {
    // Starting from 0 keeps a repeated call from adding to the earlier total.
    totalScore = 0;
    AirTimeScore.times = roundToHundredths(timeAir);
    storeLine(matchKey::kDamageScore, curScore);
    storeLine(matchKey::kAirScore, AirTimeScore.pointsFor(AirTimeScore.times));
    storeLine(matchKey::kBoneScore, BoneBreakingScore.pointsFor(timeBone));
    storeLine(matchKey::kFlipScore, FlipScore.pointsFor(timeFlip));
    // Lines of 100, 50, 30 and 21 store 201 with an opponent and 100 without.
    preferences().setInt(matchKey::kTotalScore, hasOpponent() ? totalScore : totalScore / 2);
    preferences().flush();
}

void ScoreManagerPVP::start() {
    using namespace matchKey;
    Instance = this;
    for (const char* key : {kDamageScore, kAirScore, kFlipScore, kBoneScore, kTotalScore}) preferences().setInt(key, 0);
}

void ScoreManagerPVP::storeLine(const char* key, int points) {
    // Saturates, so a huge line can't wrap the total round to a negative number.
    totalScore = saturatingAdd(totalScore, points);
    preferences().setInt(key, points);
}

}  // namespace crumple
