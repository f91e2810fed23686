/*
 * Offers a gift whose wait is measured on the server's clock. The last claim is kept in the
 * preferences as a time of day and a date. With no claim stored the button opens at once;
 * otherwise a web probe has to succeed before the time is checked. A check hides the button,
 * fetches the time and lets updateTime decide whether to show it again. A new claim is stored as a
 * marker first, and is dated by the next check that gets the time.
 */
#include "game/economy/daily_gift.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/server_clock.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/notifications/notifications.h"
#include "services/preferences/preferences.h"
#include "services/web/web_client.h"

namespace crumple {
namespace {

/// Empty before the first claim, then `kTimeUnknown` or the server's time of day of the last one.
constexpr std::string_view kClaimTimeKey = "_timer";
constexpr std::string_view kClaimDateKey = "_date";
constexpr std::string_view kTimeUnknown = "Standby";

constexpr int kLeastCoins = 20;
constexpr int kMostCoins = 50;
constexpr int kSecondsInADay = 24 * 60 * 60;

Notification reminder() {
    Notification reminder;
    reminder.title = "Your gift is ready to be opened";
    reminder.text = "Tap to claim awesome gift";
    reminder.smallIconColor = {0, 0.6f, 1, 1};
    return reminder;
}

}  // namespace

CRUMPLE_COMPONENT(DailyReward);

void DailyReward::describe(Schema<DailyReward>& schema) {
    using Self = DailyReward;
    schema.inherit<GiftButton>();
    schema.field("timerButton", &Self::timerButton).required();
    schema.field("Special", &Self::Special).required();
    schema.field("_progress", &Self::_progress).required();
    schema.field("GiftAnimator", &Self::GiftAnimator).required().check(hasFlags({"activate", "deactivate"}));
    schema.field("hours", &Self::hours);
    schema.field("minutes", &Self::minutes);
    schema.field("seconds", &Self::seconds);
    schema.action("rewardClicked", &Self::rewardClicked);
    schema.action("validateTime", &Self::validateTime);
    // The wait is a divisor in _configTimerSettings, so it must not be zero.
    schema.check([](const Self& gift) {
        return gift.countforPush() > 0 && gift.countforPush() < kSecondsInADay ? "" : "needs a wait of less than a day";
    });
}

DailyReward::DailyReward() : GiftButton(kLeastCoins, kMostCoins) {}

void DailyReward::rewardClicked() {
    FXSound::THIS().silence();
    playClick();
    // The marker has to be stored before the check starts, or updateTime would measure the wait
    // from the previous claim.
    preferences().setString(kClaimTimeKey, kTimeUnknown);
    validateTime();
    animate(*GiftAnimator, false);
    giveCoins();
}

void DailyReward::validateTime() {
    restartRoutine(check_, CheckTime());
}

void DailyReward::start() {
    if (preferences().getString(kClaimTimeKey).empty()) {
        enableButton();
    } else {
        startRoutine(GetRequest(web().probeUrl()));
    }
}

Routine DailyReward::GetRequest(std::string uri) {
    WebAnswer answer;
    co_await web().fetch(uri, answer);
    if (answer.networkError()) {
        disableButton();
        Special->setActive(false);
    } else {
        validateTime();
    }
}

// The button is hidden before the answer is known. If the time cannot be fetched it stays hidden,
// with Special showing, until another check succeeds.
Routine DailyReward::CheckTime() {
    disableButton();
    timeLabel->text = "---";
    bool fetched = false;
    co_await TimeManager::sharedInstance->getTime(fetched);
    if (fetched) updateTime();
}

void DailyReward::updateTime() {
    const TimeManager& clock = *TimeManager::sharedInstance;
    // A claim dated by one answer from a clock that ran wild would keep the gift away for good: it counts from now.
    const std::string& claimed = preferences().getString(kClaimTimeKey);
    if (!claimed.empty() && clock.now().isMoreThanADayBefore(preferences().getInt(kClaimDateKey), claimed)) {
        logWarning("the gift's claim time lies ahead of the server's clock, and counts from now");
        preferences().setString(kClaimTimeKey, kTimeUnknown);
    }
    // Time and date are written together from the same clock. The code below then finds a claim
    // made today with the whole wait still ahead, and leaves the button hidden.
    if (preferences().getString(kClaimTimeKey) == kTimeUnknown) {
        preferences().setString(kClaimTimeKey, clock.getCurrentTimeNow());
        preferences().setInt(kClaimDateKey, clock.getCurrentDateNow());
    }
    const int claimDate = preferences().getInt(kClaimDateKey);
    // An earlier date opens the gift whatever the wait: one claimed at 23:50 is ready at 00:00,
    // even if the wait is four hours. This also means that the times compared in
    // _configTimerSettings belong to the same day.
    if (claimDate < clock.getCurrentDateNow()) enableButton();
    if (claimDate == clock.getCurrentDateNow()) _configTimerSettings();
}

void DailyReward::_configTimerSettings() {
    const auto claimed = parseTimeOfDay(preferences().getString(kClaimTimeKey));
    const auto now = parseTimeOfDay(TimeManager::sharedInstance->getCurrentTimeNow());
    // A time that cannot be parsed leaves the button hidden, as CheckTime set it.
    if (!claimed || !now) return;
    const int remaining = countforPush() - (*now - *claimed);
    // With a wait of 4 hours, claimed at 10:00:00 and checked at 11:00:00, 14400 - 3600 = 10800
    // seconds remain and the bar is filled to 0.75. Without the cast the division would drop the
    // fraction.
    _progress->fill = std::clamp(static_cast<float>(remaining) / countforPush(), 0.0f, 1.0f);
    if (remaining <= 0) enableButton();
}

void DailyReward::enableButton() {
    timerButton->object().setActive(true);
    timerButton->interactable = true;
    Special->setActive(false);
    timeLabel->text = tr("Claim");
    animate(*GiftAnimator, true);
    notifications().schedule(reminder(), std::chrono::seconds(countforPush()));
}

void DailyReward::disableButton() {
    Special->setActive(true);
    timerButton->object().setActive(false);
    timerButton->interactable = false;
}

}  // namespace crumple
