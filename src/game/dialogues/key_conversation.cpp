/*
 * Builds the golden key's dialogue, whose play branches load the bonus round and whose close
 * branches bring the end panel back. The play and close chains are each built once and used from
 * both the first menu and the one behind the how-to option.
 */
#include "game/dialogues/key_conversation.h"

#include "engine/scene/world.h"
#include "game/round/end_panel.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {

using namespace dialogue;

// The inner menu offers play, back and close, so a player who has read the explanation can leave
// without going back first.
Chain KeyConversation::tree(const Lines& lines) {
    const Chain play = finishWith(UseItemUnlockMap);
    const Chain close = finishWith(ShowAgainFinishPop);
    // clang-format off
    return Show() * Write(kLongPause, lines.greeting) * Options(
        Option(lines.howToUse) * Typing2() * Write(kPause, lines.preamble) * Write(kPause, lines.use) * Options(
            Option(lines.play) * confirm(lines.playAside, lines.playQuestion) * play *
            Option(lines.back) * PlaySoundClicked() * Back() *
            Option(lines.close) * PlaySoundClicked() * close) *
        Option(lines.playAtOnce) * confirm(lines.playAtOnceAside, lines.playAtOnceQuestion) * play *
        Option(lines.closeAtOnce) * close);
    // clang-format on
}

// Shows the loading display before the scene change is asked for.
void KeyConversation::UseItemUnlockMap() {
    playClick();
    Ref(findComponent<ScoreEndGame>())->ShowLoadingNow();
    // Must be set before the load, so that the flag is already true when the Main scene starts.
    BadLogic::isUsedUnlockMap = true;
    world().loadScene("Main");
}

}  // namespace crumple
