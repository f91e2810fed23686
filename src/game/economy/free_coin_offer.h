#pragma once

#include "engine/scene/component.h"

namespace crumple {

class Text;

/// The free coins of the booster bar: its panel draws an amount and counts it up, and a finished video pays it.
class FreeCoinInMain final : public Component {
public:
    static void describe(Schema<FreeCoinInMain>& schema);
    static inline Ref<FreeCoinInMain> Instance;

    void AGetRandomCoinEvents();
    Routine CallCoinValue();
    void ShowCoinReward(int coins);
    void GetCoinCallBack();

private:
    void start() override { Instance = this; }

    Routine RandomCoinReward(int coins);

    Ref<Text> rewardText;
    Ref<Object> WatchVideo;
    int CoinFinal = 0;  ///< What the next finished video pays; 0 until drawn.
    bool isRewarding = false;
};

}  // namespace crumple
