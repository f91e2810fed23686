/*
 * Queues what it is asked and gives the signals in `update()`, so callers hear nothing from inside
 * `show()`. A request keeps the outcome that held when it was made, whatever is set later.
 */
#include "services/adverts/scripted_adverts.h"

#include <utility>

namespace crumple {

void ScriptedAdverts::initialise(std::string_view /*gameId*/) {
    readinessOwed_ = true;
}

bool ScriptedAdverts::isReady(std::string_view placement) const {
    return outcome && (placement == kInterstitial || placement == kRewardedVideo);
}

void ScriptedAdverts::show(std::string_view placement) {
    requests_.push_back({std::string(placement), isReady(placement) ? outcome : std::nullopt});
}

void ScriptedAdverts::update() {
    // Without an outcome the exchange is not reached, so the readiness stays owed.
    if (outcome && std::exchange(readinessOwed_, false)) {
        becameReady(kInterstitial);
        becameReady(kRewardedVideo);
    }
    // The queue is emptied first, so a `show()` from a handler waits for the next update.
    for (const Request& request : std::exchange(requests_, {})) {
        if (!request.outcome) {
            failed("no advert is available");
            continue;
        }
        started(request.placement);
        if (request.outcome == AdvertResult::failed) failed("the advert could not be played");
        ended(request.placement, *request.outcome);
    }
}

}  // namespace crumple
