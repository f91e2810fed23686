/*
 * Holds what the gift buttons share: the bounds of the reward, the draw between them, the popup
 * that receives the amount and the icon's animation flags.
 */
#include "game/economy/gift_button.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"

namespace crumple {
namespace {

constexpr int kGiftUnit = 5;

}  // namespace

void GiftButton::describe(Schema<GiftButton>& schema) {
    schema.field("timeLabel", &GiftButton::timeLabel).required();
    schema.field("rewardUI", &GiftButton::rewardUI).required();
    schema.field("minRewardCoinValue", &GiftButton::minRewardCoinValue);
    schema.field("maxRewardCoinValue", &GiftButton::maxRewardCoinValue);
    schema.action("HideRewardUI", &GiftButton::HideRewardUI);
    schema.check([](const GiftButton& gift) {
        return gift.minRewardCoinValue > gift.maxRewardCoinValue ? "has its least coins above its most" : "";
    });
}

int GiftButton::GetRandomRewardCoins() const {
    return chance().integer(minRewardCoinValue, maxRewardCoinValue);
}

void GiftButton::giveCoins() {
    // Whole-number division drops the remainder before the multiplication: 37 / 5 * 5 gives 35. A
    // least amount that is not a multiple of 5 can be undercut, as 7 becomes 5.
    ShowRewardUI(GetRandomRewardCoins() / kGiftUnit * kGiftUnit);
}

// Both flags are set on every call, so that they stay opposite.
void GiftButton::animate(Animator& icon, bool available) {
    icon.setFlag("activate", available);
    icon.setFlag("deactivate", !available);
}

}  // namespace crumple
