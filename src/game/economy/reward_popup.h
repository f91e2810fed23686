#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace crumple {

class HomeScripts;
class Text;

namespace Quarrow {

/// The popup of a gift box that bursts into coins. The coins are the player's from the start; it only shows them.
class RewardUIController final : public Component {
public:
    static void describe(Schema<RewardUIController>& schema);
    static inline Signal<> RewardUIOpened;
    static inline Signal<> RewardUIClosed;

    /// Pays, and opens the popup. Coins that come during its animation join those on show.
    void Reward(int coins);
    /// Does nothing during the animation.
    void Close();

private:
    Routine CRPlayRewardAnim();
    Routine shakeBox();
    Routine burstBox();

    Ref<Object> animatedGiftBox;
    Ref<Object> congratsText;
    Ref<Object> reward;
    Ref<Object> coinIcon;
    Ref<Text> rewardText;
    bool animateReward = true;
    Ref<Object> rewardUIBG;
    Ref<Text> CoinTxt;
    Ref<HomeScripts> home;

    bool isRewarding = false;
    int coinsOnShow_ = 0;
    Ref<Task> animation_;
};

}  // namespace Quarrow

using Quarrow::RewardUIController;

}  // namespace crumple
