/*
 * Runs an offer of free coins from the draw to the payment. AGetRandomCoinEvents resets the panel
 * and draws the amount, CallCoinValue counts it up and then reveals WatchVideo, and
 * GetCoinCallBack adds it to the balance. All three share CoinFinal, so the amount shown is the
 * amount paid.
 */
#include "game/economy/free_coin_offer.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/economy/coin_gifts.h"
#include "game/economy/coin_wallet.h"
#include "game/round/round_gui.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr int kLeastCoins = 10;
constexpr int kMostCoins = 149;
constexpr float kSuspenseSeconds = 0.5f;
constexpr int kCountedSound = 3;

int drawCoins() {
    return chance().integer(kLeastCoins, kMostCoins);
}

}  // namespace

CRUMPLE_COMPONENT(FreeCoinInMain);

void FreeCoinInMain::describe(Schema<FreeCoinInMain>& schema) {
    schema.field("rewardText", &FreeCoinInMain::rewardText).required();
    schema.field("WatchVideo", &FreeCoinInMain::WatchVideo).required();
    schema.action("AGetRandomCoinEvents", &FreeCoinInMain::AGetRandomCoinEvents);
    schema.action("CallCoinValue", &FreeCoinInMain::CallCoinValue);
}

void FreeCoinInMain::AGetRandomCoinEvents() {
    // A count-up from the panel's last opening would show an amount that is no longer on offer.
    stopRoutines();
    WatchVideo->setActive(false);
    rewardText->text = "+000";
    CoinFinal = drawCoins();
    isRewarding = false;
}

Routine FreeCoinInMain::CallCoinValue() {
    co_await realSeconds(kSuspenseSeconds);
    // The count runs in a routine of its own while this one waits. Even the largest amount, 149,
    // takes only 15 steps of one frame each, from +0 to +140, before the final text.
    ShowCoinReward(CoinFinal);
    co_await realSeconds(kSuspenseSeconds);
    playSound(&FXSound::coinPickup, kCountedSound);
    WatchVideo->setActive(true);
}

void FreeCoinInMain::ShowCoinReward(int coins) {
    // One count-up may start for each draw; AGetRandomCoinEvents clears the flag for the next.
    if (!std::exchange(isRewarding, true)) startRoutine(RandomCoinReward(coins));
}

void FreeCoinInMain::GetCoinCallBack() {
    // A draw is at least 10, so 0 can only mean that the panel has not drawn yet.
    if (CoinFinal == 0) CoinFinal = drawCoins();
    CoinManager::add(CoinFinal);
    GUIManager::Instance->UpdateTextCoin();
    playCoinsGranted();
}

Routine FreeCoinInMain::RandomCoinReward(int coins) {
    return countUpCoins(*rewardText, coins);
}

}  // namespace crumple
