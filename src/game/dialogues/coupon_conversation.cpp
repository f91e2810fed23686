/*
 * Builds the coupon's dialogue, in which each path ends either in a request for the discount video
 * or in a return to the end panel. Both endings come from the base class, so this class adds no
 * actions of its own.
 */
#include "game/dialogues/coupon_conversation.h"

#include "game/shared/round_state.h"

namespace crumple {

using namespace dialogue;

// The inner menu has no way back: once the player has asked how to use the coupon, the choice is
// to double or to save.
Chain CouponConversation::tree(const Lines& lines) {
    const Chain watchVideo = finishWith([] { watchVideoFor(BadLogic::isWatchVideoDiscount); });
    // The click is part of the shared chain, so both save options sound alike.
    const Chain save = PlaySoundClicked() * finishWith(ShowAgainFinishPop);
    // clang-format off
    return Show() * Write(kPause, lines.greeting) * Options(
        Option(lines.howToUse) * Typing2() * Write(kPause, lines.preamble) * Write(kLongPause, lines.use) * Options(
            Option(lines.doubleIt) * confirm(lines.doubleAside, lines.doubleQuestion) * watchVideo *
            Option(lines.save) * save) *
        Option(lines.doubleAtOnce) * confirm(lines.doubleAtOnceAside, lines.doubleAtOnceQuestion) * watchVideo *
        Option(lines.saveAtOnce) * save);
    // clang-format on
}

}  // namespace crumple
