/*
 * Holds the three diamonds and builds the one dialogue tree that serves them all. The diamond
 * passed to tree decides how many coins converting adds, which video request doubling raises and
 * which DataManager method closing calls. Its steps keep a reference to that diamond and read it
 * only when they run.
 */
#include "game/dialogues/diamond_conversation.h"

#include "game/dialogues/player_dialogue.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {

using namespace dialogue;

// Binds to the request flag itself, so raising it through the diamond changes the flag in
// BadLogic.
const DiamondConversation::Diamond DiamondConversation::kPurple{500, BadLogic::isWatchVideoDiamond1,
                                                                &DataManager::RemoveDiamond1};
const DiamondConversation::Diamond DiamondConversation::kBlue{1000, BadLogic::isWatchVideoDiamond2,
                                                              &DataManager::RemoveDiamond2};
const DiamondConversation::Diamond DiamondConversation::kRed{1500, BadLogic::isWatchVideoDiamond3,
                                                             &DataManager::RemoveDiamond3};

Chain DiamondConversation::tree(const Diamond& diamond, const Lines& lines) {
    // Capturing by reference is sound for kPurple, kBlue and kRed, which are static; a local
    // Diamond would be gone before the step ran.
    const Chain convert = finishWith([&diamond] { ConvertCoin(diamond); });
    // Adds no coins itself; it only raises this diamond's request and asks for the video.
    const Chain watchVideo = finishWith([&diamond] { watchVideoFor(diamond.videoRequest); });
    // The outer parentheses are needed because a call binds tighter than the pointer-to-member
    // operator. For kBlue this calls RemoveDiamond2(1) on the DataManager instance.
    const Chain close = finishWith([&diamond] {
        (*DataManager::Instance.*diamond.remove)(1);
        ShowAgainFinishPop();
    });
    // clang-format off
    return Show() * Write(kPause, lines.greeting) * Options(
        Option(lines.howToUse) * Typing1() * Write(lines.preamblePause, lines.preamble)
                * Write(lines.worthPause, lines.worth) * Options(
            Option(lines.convert) * confirm(lines.convertAside, lines.convertQuestion) * convert *
            Option(lines.doubleIt) * confirm({}, lines.videoQuestion) * watchVideo *
            Option(lines.back) * PlaySoundClicked() * Back()) *
        Option(lines.convertAtOnce) * confirm({}, lines.convertAtOnceQuestion) * convert *
        Option(lines.close) * PlaySoundClicked() * close);
    // clang-format on
}

// Adds the plain amount, so kBlue gives 1000.
void DiamondConversation::ConvertCoin(const Diamond& diamond) {
    playSound(&FXSound::CoinDrop);
    PlayerDialogue::Instance->CoinParticle();
    CoinManager::add(diamond.coins);
    // Comes last, so the coins have been added by the time the end panel restarts.
    ShowAgainFinishPop();
}

}  // namespace crumple
