/*
 * Shows the game's own advert and reports its course as an advert service. HouseAdvert freezes
 * time, sets the pause and silences the immediate GUIs while it exists, and records a result.
 * HouseAdverts creates it in show and watches it in update, which sends the reports and closes it
 * once it has a result.
 */
#include "game/economy/house_advert.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/immediate_gui.h"
#include "game/shared/round_state.h"

namespace crumple {

CRUMPLE_COMPONENT(HouseAdvert);

void HouseAdvert::describe(Schema<HouseAdvert>& schema) {
    schema.action("finish", &HouseAdvert::finish);
    schema.action("skip", &HouseAdvert::skip);
}

void HouseAdvert::close() {
    gameTime().setScale(scaleBefore_);
    BadLogic::pause = pausedBefore_;
    for (const auto& gui : silenced_) {
        if (gui) gui->setEnabled(true);
    }
    object().destroy();
}

void HouseAdvert::onCreated() {
    scaleBefore_ = gameTime().scale();
    pausedBefore_ = BadLogic::pause;
    gameTime().setScale(0);
    BadLogic::pause = true;
    for (ImmediateGui* gui : findComponents<ImmediateGui>()) {
        // Only those that were enabled are remembered, so close does not switch on one that was
        // off before.
        if (gui->enabled()) silenced_.emplace_back(gui)->setEnabled(false);
    }
}

void HouseAdvert::onDestroyed() {
    // With a result set, close is what restores the game, and doing it again here could undo later
    // changes.
    if (result) return;
    // The scene that it held still is going, and the next one must not begin frozen.
    gameTime().setScale(scaleBefore_);
    BadLogic::pause = false;
}

bool HouseAdverts::isReady(std::string_view placement) const {
    return placement == kInterstitial || placement == kRewardedVideo;
}

void HouseAdverts::show(std::string_view placement) {
    if (!isReady(placement) || !placement_.empty()) {
        // A refusal leaves a running advert untouched. Like the start, it is only noted here and
        // reported by the next update, so the caller is not called back from within show.
        refusalOwed_ = true;
        return;
    }
    placement_ = placement;
    advert_ = instantiate(Template("economy/house_advert")).get<HouseAdvert>();
    startOwed_ = true;
}

void HouseAdverts::update() {
    if (std::exchange(readinessOwed_, false)) {
        becameReady(kInterstitial);
        becameReady(kRewardedVideo);
    }
    if (std::exchange(startOwed_, false)) started(placement_);
    if (std::exchange(refusalOwed_, false)) failed("no advert can be shown now");
    if (placement_.empty()) return;
    // The reference has gone empty without a result being read, as when the scene took the advert
    // with it.
    if (!advert_) {
        failed("the advert was cut short");
        end(AdvertResult::failed);
    } else if (advert_->result) {
        advert_->close();
        end(*advert_->result);
    }
}

void HouseAdverts::end(AdvertResult result) {
    // The placement is cleared before the report, so that a listener may call show again from
    // within ended without being refused.
    const std::string placement = std::exchange(placement_, {});
    ended(placement, result);
}

}  // namespace crumple
