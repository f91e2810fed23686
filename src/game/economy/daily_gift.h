#pragma once

#include <string>

#include "game/economy/gift_button.h"

namespace crumple {

class Button;
class Image;

/// The gift that comes back once a wait has passed on the server's clock, or the server's date has moved on.
class DailyReward final : public GiftButton {
public:
    static void describe(Schema<DailyReward>& schema);
    DailyReward();

    /// Pays at once, even offline; the wait counts from the first check that reaches the server.
    void rewardClicked();
    void validateTime();

private:
    void start() override;

    /// Checks the time if anything answers at `uri`, and else hides the gift.
    Routine GetRequest(std::string uri);
    Routine CheckTime();
    void updateTime();
    void _configTimerSettings();
    void enableButton();
    void disableButton();
    int countforPush() const { return (hours * 60 + minutes) * 60 + seconds; }

    Ref<Button> timerButton;
    Ref<Object> Special;   ///< Shows while the gift waits.
    Ref<Image> _progress;  ///< Filled by the share of the wait that remains.
    Ref<Animator> GiftAnimator;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    Ref<Task> check_;
};

}  // namespace crumple
