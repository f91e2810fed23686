#pragma once

#include "game/economy/reward_popup.h"

namespace crumple {

class Animator;

/// Base of the home screen's buttons that give a few coins through the reward popup.
class GiftButton : public Component {
public:
    static void describe(Schema<GiftButton>& schema);

    void ShowRewardUI(int coins) { rewardUI->Reward(coins); }
    void HideRewardUI() { rewardUI->Close(); }
    int GetRandomRewardCoins() const;

protected:
    GiftButton(int leastCoins, int mostCoins) : minRewardCoinValue(leastCoins), maxRewardCoinValue(mostCoins) {}

    /// Pays a draw between the bounds, rounded down to a multiple of 5.
    void giveCoins();
    /// Sets the icon dancing, or stills it.
    static void animate(Animator& icon, bool available);

    Ref<Text> timeLabel;

private:
    Ref<RewardUIController> rewardUI;
    int minRewardCoinValue;
    int maxRewardCoinValue;
};

}  // namespace crumple
