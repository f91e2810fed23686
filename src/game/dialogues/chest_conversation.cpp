/*
 * Builds the treasure chest's dialogue from one set of lines and starts the bonus game when the
 * chest is opened. Opening, from either menu, goes through confirm to OpenNow; the lucky chance
 * raises a video request instead; closing brings the end panel back. All three endings are wrapped
 * in finishWith, so the dialogue is hidden and ended after the action.
 */
#include "game/dialogues/chest_conversation.h"

#include "game/round/round_gui.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {

using namespace dialogue;

Chain ChestConversation::tree(const Lines& lines) {
    constexpr float kPromisePause = 0.2f;
    // Passes OpenNow itself rather than calling it, so nothing opens while the tree is being
    // built; both open branches share this one chain.
    const Chain open = finishWith(OpenNow);
    const Chain watchVideo = finishWith([] { watchVideoFor(BadLogic::isWatchVideoFreeOpen); });
    // clang-format off
    return Show() * Write(kLongPause, lines.greeting) * Options(
        Option(lines.howToUse) * Typing2() * Write(kPause, lines.preamble) * Write(kPause, lines.use) * Options(
            Option(lines.open) * confirm(lines.openAside, lines.openQuestion) * open *
            Option(lines.luckyChance) * Typing2() * Write(kPromisePause, lines.luckyPromise)
                * Write(kPromisePause, lines.videoQuestion).WaitForButton() * watchVideo *
            Option(lines.back) * PlaySoundClicked(0) * Back()) *
        Option(lines.openAtOnce) * confirm(lines.openAtOnceAside, lines.openAtOnceQuestion) * open *
        Option(lines.close) * PlaySoundClicked(0) * finishWith(ShowAgainFinishPop));
    // clang-format on
}

// Plays the click here because the open branches have no click step of their own.
void ChestConversation::OpenNow() {
    playClick();
    GUIManager::Instance->ShowBonusGame();
    forgetItem();
}

}  // namespace crumple
