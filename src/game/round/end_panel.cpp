/*
 * Runs the end-of-round panel, from its entrance to its clearing away for the next round. SetScore
 * fills the lines first, because SHOW reads the coin line to decide whether doubling can be
 * offered. The animator then calls back through the actions registered in describe, and endShow
 * stops the game's time unless timeIsNeeded has been set meanwhile. The item check and the coin
 * doubling are each guarded against running twice: the first by a flag that SHOW sets, the second
 * by emptying the coin line.
 */
#include "game/round/end_panel.h"

#include "engine/animation/animator.h"
#include "engine/base/parse.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/dialogues/player_dialogue.h"
#include "game/economy/advert_manager.h"
#include "game/economy/coin_wallet.h"
#include "game/round/item_keys.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"
#include "game/round/score_tally.h"
#include "game/shell/music_player.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeRecord = 1;
constexpr int kCoinSounds = 3;

}  // namespace

CRUMPLE_COMPONENT(ScoreEndGame);

void ScoreEndGame::describe(Schema<ScoreEndGame>& schema) {
    using Self = ScoreEndGame;
    schema.field("anim", &Self::anim).required().check(hasTriggers({"show", "Off"})).check(hasFlags({"On", "Off"}));
    schema.field("TEXTS", &Self::TEXTS).atLeast(ScoreManager::kLines);
    schema.field("txtTotal", &Self::txtTotal).required();
    schema.field("ParticleObj", &Self::ParticleObj).required();
    schema.field("ParticleObj2", &Self::ParticleObj2).required();
    schema.field("ParticleObj3", &Self::ParticleObj3).required();
    schema.action("ResetAnimationParameters", &Self::ResetAnimationParameters);
    schema.action("endShow", &Self::endShow);
    schema.action("ACheckNewRecord", &Self::ACheckNewRecord);
    schema.action("ACheckAchievement", &Self::ACheckAchievement);
    schema.action("PlaySoundBtn", &Self::PlaySoundBtn);

    schema.field("DoubleCoinBtn", &Self::DoubleCoinBtn).required();
    schema.field("TextLastEarn", &Self::TextLastEarn).required();
    schema.field("TextLastEarnTxt", &Self::TextLastEarnTxt).required();
    schema.field("TextDoubleTxt", &Self::TextDoubleTxt).required();
    schema.action("DoubleCoinCall", &Self::DoubleCoinCall);

    schema.field("FinishPopup", &Self::FinishPopup).required();
    schema.field("StartObj", &Self::StartObj).required();
    schema.field("MissionObj", &Self::MissionObj).required();
    schema.field("BoosterObj", &Self::BoosterObj).required();
    schema.field("TransitionObj", &Self::TransitionObj).required();
    schema.field("Par1", &Self::Par1).required();
    schema.field("Par2", &Self::Par2).required();
    schema.field("Par3", &Self::Par3).required();
    schema.field("BlackArea", &Self::BlackArea).required().check(hasTriggers({"blackgo"}));
    schema.field("LoadingHome", &Self::LoadingHome).required();
    schema.field("MoreBlack", &Self::MoreBlack).required();
    schema.field("MoreBlackFinish", &Self::MoreBlackFinish).required();
}

void ScoreEndGame::SetScore(std::span<const std::string> texts) {
    // The caller must pass no more texts than TEXTS holds. A shorter list leaves the remaining
    // lines as they were.
    for (std::size_t i = 0; i < texts.size(); ++i) TEXTS[i]->text = texts[i];
}

void ScoreEndGame::SHOW() {
    Music::THIS().musicAudioSource->stop();
    FXSound::THIS().silence();
    playSound(&FXSound::FinishPopup, 0);
    PlayerControlManager::Instance->ChangeCameranow();
    txtTotal->text = formatThousands(ScoreManager::Instance->totalScore);
    // Both flags are set before the animation starts, since endShow reads the first and
    // ACheckGetItem uses up the second.
    timeIsNeeded = false;
    itemCheckDue = true;
    offerDoubleCoins();
    object().setActive(true);
    // endShow leaves the animator disabled, so it has to be enabled again before it is given a
    // trigger.
    anim->setEnabled(true);
    anim->setTrigger("show");
}

void ScoreEndGame::close() {
    // A record check may still be waiting out its delay; stopping it keeps it from announcing a
    // record after the panel has closed.
    stopRoutines();
    cancelItemCheck();
    keepTimeRunning();
    isDoubleCoin = false;
    ResetDoubleCoinText();
    DisableParticle();
    HideAnimation();
}

void ScoreEndGame::HideAnimation() {
    if (!anim->object().active()) return;
    anim->setEnabled(true);
    anim->setTrigger("Off");
}

void ScoreEndGame::ResetAnimationParameters() {
    anim->setFlag("On", false);
    anim->setFlag("Off", false);
}

void ScoreEndGame::endShow() {
    anim->setEnabled(false);
    // A dialogue opened during the entrance has already called keepTimeRunning, and stopping time
    // here would freeze it.
    if (!timeIsNeeded) gameTime().setScale(0);
}

void ScoreEndGame::keepTimeRunning() {
    timeIsNeeded = true;
    gameTime().setScaleAndStep(1);
}

Routine ScoreEndGame::ACheckNewRecord() {
    // The delay is in real seconds because endShow may have set the scale of game time to 0.
    co_await realSeconds(kSecondsBeforeRecord);
    ScoreManager::Instance->NewBestOnAnimation();
}

void ScoreEndGame::ACheckAchievement() {
    GUIManager::Instance->ACheckGameCenter();
}

void ScoreEndGame::PlaySoundBtn() {
    playClick(kClickPanel);
}

void ScoreEndGame::ACheckGetItem() {
    const int item = preferences().getInt(kItemKey);
    // The exchange comes first so that the flag is used up even when no item is stored. A second
    // call then returns here until SHOW sets the flag again.
    if (!std::exchange(itemCheckDue, false) || item == 0) return;
    playSound(&FXSound::Item);
    showItemStage(true);

    using Self = PlayerDialogue;
    // The order follows the stored item numbers, which start at 1: item 4 reads kOpeners[3], the
    // Discount dialogue.
    constexpr std::array kOpeners{&Self::Diamond1, &Self::Diamond2, &Self::Diamond3,
                                  &Self::Discount, &Self::FreeSpin, &Self::UnlockMap};
    if (item >= 1 && item <= std::ssize(kOpeners)) (*PlayerDialogue::Instance.*kOpeners[item - 1])();
}

void ScoreEndGame::showItemStage(bool shown) {
    keepTimeRunning();
    // The rebind puts the animator back to its start, so the trigger plays the darkening again at
    // the second swap too.
    BlackArea->rebind();
    BlackArea->setTrigger("blackgo");
    for (const auto& effect : {TransitionObj, Par1, Par2, Par3}) effect->setActive(shown);
    // The popups are scaled to 0 and not deactivated, so their objects stay active while out of
    // sight.
    for (const auto& popup : {FinishPopup, StartObj, MissionObj, BoosterObj}) popup->setLocalScale(shown ? 0 : 1);
}

void ScoreEndGame::ShowLoadingNow() {
    MoreBlackFinish->setActive(false);
    LoadingHome->setActive(true);
    MoreBlack->setActive(true);
}

void ScoreEndGame::DoubleCoinCall() {
    // Turned off before the video is requested, so a second press can't ask for another one. The
    // function handed over lets offerDoubleCoins decide afresh whether to turn it on.
    DoubleCoinBtn->interactable = false;
    AdManager::Instance->ShowRewardedVideo(*this, [this] { offerDoubleCoins(); });
    isDoubleCoin = true;
}

void ScoreEndGame::DoubleCoinCallBack() {
    isDoubleCoin = false;
    // The coin line holds no number in custom play, or once it has been doubled.
    const std::optional<int> CoinsEarn = parseNumber<int>(TEXTS[0]->text);
    if (!CoinsEarn) return;
    TextLastEarn->setActive(true);
    TextLastEarnTxt->text = formatThousands(*CoinsEarn);
    TextDoubleTxt->text = formatThousands(*CoinsEarn * 2);
    // Emptying the line is what prevents a second doubling: from here on both this method and
    // offerDoubleCoins find no number in it.
    TEXTS[0]->text.clear();
    DoubleCoinBtn->interactable = false;
    // Adds the earned amount once, not the doubled figure. For 50 coins the texts show 50 and 100,
    // and the wallet gets 50 here.
    CoinManager::add(*CoinsEarn);
    GUIManager::Instance->UpdateTextCoin();
    playAnySound(&FXSound::coinPickup, kCoinSounds);
}

void ScoreEndGame::ResetDoubleCoinText() {
    TextLastEarn->setActive(false);
    TextLastEarnTxt->text.clear();
    TextDoubleTxt->text.clear();
    offerDoubleCoins();
}

void ScoreEndGame::onCreated() {
    // The flag is static and can outlast a panel, so a new panel clears any request left by an
    // earlier one.
    isDoubleCoin = false;
    ResetDoubleCoinText();
    DisableParticle();
}

void ScoreEndGame::showParticles(bool shown) {
    for (const auto& particles : {ParticleObj, ParticleObj2, ParticleObj3}) particles->setActive(shown);
}

void ScoreEndGame::offerDoubleCoins() {
    DoubleCoinBtn->interactable = rewardedVideoIsReady() && parseNumber<int>(TEXTS[0]->text);
}

}  // namespace crumple
