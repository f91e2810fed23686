/*
 * Pays out the rewards of the end panel: diamonds, a coupon and the bonus game. Each reward ends
 * in RestartPanel, which leaves the item stage and refreshes the coin text a moment later. The
 * bonus game keeps its remaining picks in a preference, so ShowBonusGame has to run before
 * ClickBonus, which counts them down until finishPicks closes the canvas.
 */
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/dialogues/player_dialogue.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/round/end_panel.h"
#include "game/round/item_keys.h"
#include "game/round/pick_game.h"
#include "game/round/round_gui.h"
#include "game/shell/sound_bank.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr int kPurpleDiamondCoins = 1000;
constexpr int kBlueDiamondCoins = 2000;
constexpr int kRedDiamondCoins = 3000;
constexpr float kSecondsBeforeCoinsShow = 1;

constexpr int kLeastPickCoins = 50;
constexpr int kMostPickCoins = 499;
constexpr int kMostLastPickCoins = 199;
constexpr float kSecondsAfterLastPick = 1.5f;

}  // namespace

void GUIManager::DiamondFeedback1() {
    payDiamond(kPurpleDiamondCoins);
}

void GUIManager::DiamondFeedback2() {
    payDiamond(kBlueDiamondCoins);
}

void GUIManager::DiamondFeedback3() {
    payDiamond(kRedDiamondCoins);
}

void GUIManager::DiscountFeedBack() {
    playSound(&FXSound::Item);
    RestartPanel();
    DataManager::Instance->AddDiscount2(1);
}

void GUIManager::RestartPanel() {
    playClick(kClickPopup);
    scoreEndGame->showItemStage(false);
    // The method is found by this string, so it has to match the name of the action.
    callLater("UpdateTextCoin", kSecondsBeforeCoinsShow);
}

void GUIManager::ShowBonusGame() {
    // At least one pick is granted, and the result is stored again because ClickBonus reads the
    // preference, not this local.
    const int available = std::max(preferences().getInt(kPicksKey), 1);
    preferences().setInt(kPicksKey, available);
    countClickBonus = totalWinning = 0;
    scoreEndGame->keepTimeRunning();
    CanvasBonus->setActive(true);
    playSound(&FXSound::BonusSound);
    BonusInfoRemaing->text = "/" + std::to_string(available);
    BonusInfo->text = "0";
}

void GUIManager::ClickBonus() {
    playSound(&FXSound::BonusPick);
    const int available = preferences().getInt(kPicksKey);
    // With one pick left the prize is at most 199 coins, otherwise 499.
    const int prize = chance().integer(kLeastPickCoins, available == 1 ? kMostLastPickCoins : kMostPickCoins);
    bonuscoins = PickSlot::isReward ? prize : 0;
    if (PickSlot::isReward) playSound(&FXSound::CoinRewarded);
    // Cleared once it is paid, so that the next pick earns nothing unless the flag is set again.
    PickSlot::isReward = false;
    picks = available - 1;
    preferences().setInt(kPicksKey, picks);
    BonusInfo->text = std::to_string(++countClickBonus);
    CoinManager::add(bonuscoins);
    if (picks > 0) {
        totalWinning += bonuscoins;
    } else {
        startRoutine(finishPicks(bonuscoins));
    }
}

void GUIManager::payDiamond(int coins) {
    showerCoins();
    // The wallet is credited before RestartPanel schedules the text, so the delayed refresh finds
    // the new total.
    CoinManager::add(coins);
    RestartPanel();
}

void GUIManager::showerCoins() {
    playSound(&FXSound::CoinDrop);
    PlayerDialogue::Instance->CoinParticle();
}

Routine GUIManager::finishPicks(int lastWin) {
    co_await seconds(kSecondsAfterLastPick);
    EndBonusGame();
    totalWinning += lastWin;
}

void GUIManager::EndBonusGame() {
    CanvasBonus->setActive(false);
    if (totalWinning > 0) showerCoins();
    RestartPanel();
}

}  // namespace crumple
