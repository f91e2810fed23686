/*
 * Relays advert requests to the advert service and turns the end of a rewarded video into a payout
 * or into the asker's callback. One callback can wait at a time: a new one replaces it, and a
 * rewarded video's end or a reported failure clears it.
 */
#include "game/economy/advert_manager.h"

#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "game/economy/video_rewards.h"
#include "services/adverts/adverts.h"

namespace crumple {

CRUMPLE_COMPONENT(AdManager);

bool rewardedVideoIsReady() {
    return adverts().isReady(kRewardedVideo);
}

void AdManager::describe(Schema<AdManager>& schema) {
    schema.field("gameID", &AdManager::gameID).required();
}

void AdManager::ShowInsterstital() {
    adverts().show(kInterstitial);
}

void AdManager::ShowRewardedVideo() {
    adverts().show(kRewardedVideo);
}

void AdManager::ShowRewardedVideo(Referable& owner, std::function<void()> ifNotFinished) {
    asker_ = owner;
    ifNotFinished_ = std::move(ifNotFinished);
    ShowRewardedVideo();
}

void AdManager::onCreated() {
    if (!claimForRun(Instance, *this)) return;
    adverts().failed.connect(*this, [this](std::string_view) { onVideoNotFinished(); });
    adverts().ended.connect(*this, [this](std::string_view placement, AdvertResult result) {
        if (placement != kRewardedVideo) return;
        result == AdvertResult::finished ? onVideoFinished() : onVideoNotFinished();
    });
    adverts().initialise(gameID);
}

void AdManager::onVideoFinished() {
    // Cleared before the service is called again, so a failure reported from there cannot run it
    // on top of the payout.
    ifNotFinished_ = nullptr;
    adverts().initialise(gameID);
    payVideoRewards();
}

void AdManager::onVideoNotFinished() {
    // Emptied before the call, so the callback can itself ask for another video.
    const auto restore = std::exchange(ifNotFinished_, nullptr);
    if (restore && asker_) restore();
}

}  // namespace crumple
