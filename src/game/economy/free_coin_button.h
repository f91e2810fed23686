#pragma once

#include <optional>

#include "engine/base/run_long.h"
#include "game/economy/gift_button.h"

namespace crumple {

class Button;

/// The home screen's coins for a video. Its stock of views is refilled whenever it has run out.
class DailyEvent final : public GiftButton {
public:
    static void describe(Schema<DailyEvent>& schema);
    static inline Ref<DailyEvent> Instance;
    /// 1 asks for the coins when the next rewarded video finishes.
    static inline RunLong<int> isFreeAd;
    DailyEvent();

    void FreeCoinWatchAds();
    void FreeAdsCallBack();

private:
    void start() override;
    void update() override;

    Routine CheckVideoAds();
    /// Shows the state and the views left, after any refill.
    void CheckVideoAds1();
    void showAvailable(bool available);

    Ref<Animator> dailyRewardAnimator;
    Ref<Text> CountNumAds;
    Ref<Button> VideoAds;
    bool isClickVideoAds = false;  ///< A video from this button is under way.
    std::optional<bool> shownAvailable_;
};

}  // namespace crumple
