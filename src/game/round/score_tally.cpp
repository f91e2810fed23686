/*
 * Adds up damage points during a flight and settles the round when it ends. SetScoreALL drives the
 * settlement: it starts from the damage points, adds a line for each of the other feats, pays
 * coins for the total, compares it with the best score and hands the finished texts to the end
 * panel. The later steps read what the earlier ones leave in totalScore and texts, so their order
 * matters. beginRound clears the results before the next flight.
 */
#include "game/round/score_tally.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/economy/coin_wallet.h"
#include "game/round/end_panel.h"
#include "game/round/end_title.h"
#include "game/round/map_placer.h"
#include "game/round/missions.h"
#include "game/round/round_gui.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"
#include "services/adverts/adverts.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"
#include "services/scene_save/scene_save_store.h"

namespace crumple {
namespace {

constexpr int kPointsPerCoin = 809;
constexpr int kPointsPerCoinWithVideo = 404;
constexpr int kCoinCeiling = 15'000;
constexpr int kPointsPerCoinAboveCeiling = 100'000;
constexpr float kSecondsBeforeItem = 1;

// The index picks an entry of texts, so 0 to 5 are valid. The tally uses it without another check,
// which makes this the only guard against writing outside the array.
std::string hasSlot(const SCORE& line) {
    return line.index >= 0 && line.index < ScoreManager::kLines ? "" : "has an index outside the end panel's texts";
}

}  // namespace

// Integer division drops the remainder: 80,900 points pay 100 coins without a video and 200 with
// one. From 15,000 coins on, the rate changes to one more coin per 100,000 points of the whole
// score. Without a video, 12,135,000 points reach that limit and pay 15,000 + 121 = 15,121 coins.
int coinsForScore(int totalScore, bool videoReady) {
    const int coins = totalScore / (videoReady ? kPointsPerCoinWithVideo : kPointsPerCoin);
    return coins < kCoinCeiling ? coins : kCoinCeiling + totalScore / kPointsPerCoinAboveCeiling;
}

CRUMPLE_COMPONENT(ScoreManager);

void ScoreManager::describe(Schema<ScoreManager>& schema) {
    schema.field("_scoreUI", &ScoreManager::_scoreUI).required();
    schema.field("txtScore", &ScoreManager::txtScore).required();
    schema.field("txtBestScore", &ScoreManager::txtBestScore).required();
    schema.field("NewbestAnimator", &ScoreManager::NewbestAnimator)
        .required()
        .check(hasTriggers({"beston", "bestoff"}));
    schema.field("LikeAnimator", &ScoreManager::LikeAnimator).required();
    schema.field("_like", &ScoreManager::_like).required();
    schema.field("_titles", &ScoreManager::_titles).required();
    schema.field("CoinEarned", &ScoreManager::CoinEarned).required().check(hasSlot);
    schema.field("DamageScore", &ScoreManager::DamageScore).required().check(hasSlot);
    schema.field("AirTimeScore", &ScoreManager::AirTimeScore).required().check(hasSlot);
    schema.field("FlipScore", &ScoreManager::FlipScore).required().check(hasSlot);
    schema.field("BoneBreakingScore", &ScoreManager::BoneBreakingScore).required().check(hasSlot);
    schema.field("VehicleBreakingScore", &ScoreManager::VehicleBreakingScore).required().check(hasSlot);
    schema.action("_resetScore", &ScoreManager::_resetScore);
    schema.action("HideNewBestAnimation", &ScoreManager::HideNewBestAnimation);
}

void ScoreManager::SetScore(int score) {
    curScore = saturatingAdd(curScore, score);
    txtScore->text = formatThousands(curScore);
}

void ScoreManager::SetScoreALL(float timeAir, float timeBone, float timeFlip, float timeVehicle) {
    texts[DamageScore.index] = std::to_string(curScore);
    // The damage points are the base that each tallyLine call adds to, so this comes before them.
    // It also drops any total left from an earlier tally.
    totalScore = curScore;
    // Rounded first, so that the points, the text and the lifetime sum all use the same figure:
    // 12.3456 seconds count as 12.35.
    AirTimeScore.times = roundToHundredths(timeAir);
    tallyLine(AirTimeScore, AirTimeScore.times, "SECONDS", "AirTime");
    tallyLine(BoneBreakingScore, timeBone, "TIMES", "BoneBreaking");
    tallyLine(FlipScore, timeFlip, "FLIPS", "FlipTime");
    tallyLine(VehicleBreakingScore, timeVehicle, "TIMES", "VehicleBreaking");
    payCoins();
    txtScore->text = formatThousands(totalScore);
    // A score that equals the best one counts as a record too.
    if (totalScore >= bestScore) {
        bestScore = totalScore;
        SaveNewBestScore();
    }
    // Sent only now, since payCoins fills in the last of the texts.
    setScore();
    MissionControl::Instance->SetCurValue(timeBone, timeFlip, timeAir);
}

void ScoreManager::_resetScore() {
    coinEarned = totalScore = curScore = 0;
    txtScore->text = "0";
}

void ScoreManager::beginRound() {
    _resetScore();
    HideNewBestAnimation();
    LikeAnimator->setActive(false);
    // Needed although HideNewBestAnimation clears it as well: that method returns early, with the
    // flag untouched, while the animator's object is inactive.
    isnewbestscore = false;
}

// Relies on the flag that SetScoreALL leaves behind, so it belongs after the tally. Without a
// record it goes on to the item after a second; with one it plays the celebration and does not
// call ShowGetItem itself.
void ScoreManager::NewBestOnAnimation() {
    if (!isnewbestscore) {
        startRoutine(showItemSoon());
        return;
    }
    playSound(&FXSound::NewRecord);
    LikeAnimator->setActive(true);
    _like->LikeStartShow();
    NewbestAnimator->rebind();
    NewbestAnimator->setTrigger("beston");
    _scoreUI->CreateParticle();
    _titles->ChangeTitles();
}

void ScoreManager::HideNewBestAnimation() {
    if (!NewbestAnimator->object().active()) return;
    NewbestAnimator->setTrigger("bestoff");
    isnewbestscore = false;
}

void ScoreManager::ShowGetItem() {
    _scoreUI->ACheckGetItem();
}

void ScoreManager::start() {
    Instance = this;
    LikeAnimator->setActive(false);
    loadBestScore();
}

void ScoreManager::loadBestScore() {
    // Without a key the best score in memory stays as it is, so an unsaved map can still set
    // records for as long as this component lives.
    if (const auto key = bestScoreKeyInPlay()) bestScore = preferences().getInt(*key);
    txtBestScore->text = formatThousands(bestScore);
}

// The chosen built-in map comes first; map 3, for example, uses "3BESTSCORE". Otherwise a key
// exists only for the editor's map, and only if the scene has a store with an identity.
std::optional<std::string> ScoreManager::bestScoreKeyInPlay() const {
    if (MapManager::Instance->placedChosenMap()) return bestScoreKey(BadLogic::nameMap);
    const auto* store = findComponent<SceneSaveStore>();
    if (!BadLogic::isPlayCustomize || !store || store->identity().empty()) return std::nullopt;
    return bestScoreKey(store->identity());
}

// Turns a count into points and writes both, as in "500 (12.34 SECONDS)", with the unit
// translated. The lifetime sum under lifetimeKey grows only outside the editor's maps.
void ScoreManager::tallyLine(const SCORE& line, float count, std::string_view unit, std::string_view lifetimeKey) {
    const int points = line.pointsFor(count);
    texts[line.index] = fmt::format("{} ({} {})", points, count, tr(unit));
    totalScore = saturatingAdd(totalScore, points);
    if (!BadLogic::isPlayCustomize) preferences().setFloat(lifetimeKey, preferences().getFloat(lifetimeKey) + count);
}

void ScoreManager::payCoins() {
    coinEarned = coinsForScore(totalScore, adverts().isReady(kRewardedVideo));
    texts[CoinEarned.index] = BadLogic::isPlayCustomize ? "---" : std::to_string(coinEarned);
    // A round on the editor's map pays nothing, although coinEarned still holds what its score
    // would have paid.
    CoinManager::add(BadLogic::isPlayCustomize ? 0 : coinEarned);
    GUIManager::Instance->UpdateTextCoin();
}

void ScoreManager::SaveNewBestScore() {
    txtBestScore->text = formatThousands(bestScore);
    isnewbestscore = true;
    // The record is already on screen and flagged by now, so a map without a key only skips the
    // storing.
    const auto key = bestScoreKeyInPlay();
    if (!key) return;
    preferences().setInt(*key, bestScore);
    preferences().flush();
}

void ScoreManager::setScore() {
    _scoreUI->SetScore(texts);
}

Routine ScoreManager::showItemSoon() {
    // Real time, since the end panel stops the game's.
    co_await realSeconds(kSecondsBeforeItem);
    ShowGetItem();
}

}  // namespace crumple
