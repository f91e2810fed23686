/*
 * Pays coins at once and then plays a gift box animation that presents them. `Reward` adds to the
 * wallet and starts the routine, which shakes the box, bursts it, counts the coins up,
 * congratulates and finally calls `Close`. `isRewarding` ties the steps together: while it is set,
 * further rewards join the total on show and `Close` is refused. The waits and measured times use
 * real time rather than the game's own pace.
 */
#include "game/economy/reward_popup.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/economy/coin_gifts.h"
#include "game/economy/coin_wallet.h"
#include "game/shell/home_screen.h"
#include "services/localization/localization.h"

namespace crumple {
namespace {

constexpr float kShakeSeconds = 2;
constexpr float kShakeStep = 0.15f;
constexpr float kShakeAmount = 0.2f;

constexpr float kBurstSeconds = 0.15f;
constexpr float kBurstStep = 0.03f;
constexpr float kBurstScale = 10;
// The burst is cut off before it reaches full scale, because `kBurstSeconds` is shorter than this.
// From scale 1, a step at 0.12 seconds gives 1 + 9 * 0.6 = 6.4, and no step gets as far as 7.75.
constexpr float kSecondsToFullBurst = 0.2f;

constexpr float kSecondsBeforeCongratulation = 0.8f;
constexpr float kSecondsOfCongratulation = 1;
constexpr float kSecondsBeforeClosing = 1;

float realSecondsSince(double start) {
    return static_cast<float>(gameTime().now(Pace::real) - start);
}

}  // namespace

CRUMPLE_COMPONENT(RewardUIController);

void RewardUIController::describe(Schema<RewardUIController>& schema) {
    using Self = RewardUIController;
    schema.field("animatedGiftBox", &Self::animatedGiftBox).required();
    schema.field("congratsText", &Self::congratsText).required();
    schema.field("reward", &Self::reward).required();
    schema.field("coinIcon", &Self::coinIcon).required();
    schema.field("rewardText", &Self::rewardText).required();
    schema.field("animateReward", &Self::animateReward);
    schema.field("rewardUIBG", &Self::rewardUIBG).required();
    schema.field("CoinTxt", &Self::CoinTxt).required();
    schema.field("home", &Self::home).required();
}

void RewardUIController::Reward(int coins) {
    CoinManager::add(coins);
    // With 50 on show, 20 more during the animation make the text "+70". Once the animation is
    // over, a reward starts a new total, even if the popup is still open.
    coinsOnShow_ = isRewarding ? coinsOnShow_ + coins : coins;
    rewardText->text = "+" + std::to_string(coinsOnShow_);
    // The running animation will present the larger total, so it must not start again.
    if (isRewarding) return;
    object().setActive(true);
    rewardUIBG->setActive(true);
    restartRoutine(animation_, CRPlayRewardAnim());
}

void RewardUIController::Close() {
    // A second call finds the object inactive and returns, so the closing signal is sent once for
    // each opening.
    if (isRewarding || !object().activeSelf()) return;
    object().setActive(false);
    RewardUIClosed();
    rewardUIBG->setActive(false);
    home->backToMenu();
    CoinTxt->text = formatThousands(CoinManager::coin);
}

Routine RewardUIController::CRPlayRewardAnim() {
    home->leaveMenu();
    RewardUIOpened();
    isRewarding = true;
    congratsText->setActive(false);
    reward->setActive(false);

    Animator& box = animatedGiftBox->get<Animator>();
    // The last burst left the box enlarged.
    animatedGiftBox->setLocalScale(1);
    box.setTrigger("giftOn");
    co_await shakeBox();
    co_await burstBox();
    box.setTrigger("giftOff");

    reward->setActive(true);
    coinIcon->setActive(true);
    // The total is read only here, so coins that arrived while the box shook and burst are counted
    // too.
    co_await countUpCoins(*rewardText, coinsOnShow_);
    co_await realSeconds(kSecondsBeforeCongratulation);
    congratsText->setActive(true);
    playCoinsGranted();
    if (animateReward) reward->get<Animator>().setTrigger("Reward");
    co_await realSeconds(kSecondsOfCongratulation);
    // This must be cleared before `Close`, which would otherwise return without closing. The
    // second that follows also lets the player close the popup early.
    isRewarding = false;
    co_await realSeconds(kSecondsBeforeClosing);
    Close();
}

Routine RewardUIController::shakeBox() {
    const double start = gameTime().now(Pace::real);
    while (realSecondsSince(start) < kShakeSeconds) {
        // Width and height vary separately, each between 0.8 and 1.2 of normal size, so the box is
        // squashed as well as resized.
        const float width = 1 + cosmeticChance().real(-kShakeAmount, kShakeAmount);
        const float height = 1 + cosmeticChance().real(-kShakeAmount, kShakeAmount);
        animatedGiftBox->setLocalScale(Vec2(width, height));
        co_await realSeconds(kShakeStep);
    }
}

Routine RewardUIController::burstBox() {
    const double start = gameTime().now(Pace::real);
    // The burst grows from whatever size the last shake left, so there is no jump.
    const Vec2 from = animatedGiftBox->localScale();
    for (float elapsed = 0; elapsed < kBurstSeconds; elapsed = realSecondsSince(start)) {
        animatedGiftBox->setLocalScale(from + (Vec2(kBurstScale) - from) * (elapsed / kSecondsToFullBurst));
        co_await realSeconds(kBurstStep);
    }
}

}  // namespace crumple
