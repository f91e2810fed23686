/*
 * Gives coins for watching a rewarded video, from a stock of views held by DataManager. A press
 * spends a view, raises isFreeAd and asks AdManager for the video; FreeAdsCallBack pays the coins
 * and lowers the flag. The button's state follows whether a video is ready, looked at on every
 * update and again after a video.
 */
#include "game/economy/free_coin_button.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/economy/advert_manager.h"
#include "game/economy/player_data.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"

namespace crumple {
namespace {

constexpr int kLeastCoins = 5;
constexpr int kMostCoins = 20;
constexpr int kFullStock = 10;
constexpr float kSecondsBeforeFirstCheck = 2;

bool hasViewsLeft() {
    const int views = DataManager::Instance->FreeAdNumber;
    // A stored number above the full stock counts as no views, just as zero or less does.
    return views > 0 && views <= kFullStock;
}

}  // namespace

CRUMPLE_COMPONENT(DailyEvent);

void DailyEvent::describe(Schema<DailyEvent>& schema) {
    using Self = DailyEvent;
    schema.inherit<GiftButton>();
    schema.field("dailyRewardAnimator", &Self::dailyRewardAnimator)
        .required()
        .check(hasFlags({"activate", "deactivate"}));
    schema.field("CountNumAds", &Self::CountNumAds).required();
    schema.field("VideoAds", &Self::VideoAds).required();
    schema.action("FreeCoinWatchAds", &Self::FreeCoinWatchAds);
}

DailyEvent::DailyEvent() : GiftButton(kLeastCoins, kMostCoins) {}

void DailyEvent::FreeCoinWatchAds() {
    // The stock is tested first, so that a press without views does not mark a video as under way
    // and block later presses.
    if (!hasViewsLeft() || std::exchange(isClickVideoAds, true)) return;
    playClick();
    DataManager::Instance->RemoveFreeAdNumber(1);
    isFreeAd = 1;
    // This callback only frees the button and redraws it: it pays nothing and does not give the
    // view back.
    AdManager::Instance->ShowRewardedVideo(*this, [this] {
        isClickVideoAds = false;
        CheckVideoAds1();
    });
}

void DailyEvent::FreeAdsCallBack() {
    isClickVideoAds = false;
    isFreeAd = 0;
    giveCoins();
    CheckVideoAds1();
}

void DailyEvent::start() {
    Instance = this;
    isFreeAd = 0;
    startRoutine(CheckVideoAds());
}

void DailyEvent::update() {
    if (rewardedVideoIsReady()) showAvailable(true);
}

Routine DailyEvent::CheckVideoAds() {
    co_await realSeconds(kSecondsBeforeFirstCheck);
    CheckVideoAds1();
}

void DailyEvent::CheckVideoAds1() {
    DataManager& data = *DataManager::Instance;
    // The stock is refilled only when a video is ready. Until then an empty stock shows as 0, and
    // the button's state is left as it was.
    if (data.FreeAdNumber <= 0 && rewardedVideoIsReady()) data.AddFreeAdNumber(kFullStock);
    if (hasViewsLeft()) showAvailable(rewardedVideoIsReady());
    CountNumAds->text = std::to_string(data.FreeAdNumber);
}

void DailyEvent::showAvailable(bool available) {
    animate(*dailyRewardAnimator, available);
    VideoAds->interactable = available;
    // The optional starts empty and so differs from either state, which makes the first call write
    // the label. Later calls, which can come every frame, write it only on a change.
    if (std::exchange(shownAvailable_, available) != available) timeLabel->text = tr(available ? "ACTIVE" : "WAIT");
}

}  // namespace crumple
