/*
 * Supplies the steps and endings that the reward dialogues chain into their trees. The builders
 * only describe steps, which act when the dialogue reaches them, while the endings are plain
 * functions to be handed to finishWith. Each ending here clears the same stored item flag through
 * forgetItem.
 */
#include "game/dialogues/conversation.h"

#include "game/economy/advert_manager.h"
#include "game/round/round_gui.h"
#include "game/shell/sound_bank.h"
#include "services/preferences/preferences.h"

namespace crumple {

using namespace dialogue;

Chain MyConversation::Typing1() {
    return Do([] { playSound(&FXSound::Typing, 1); });
}

Chain MyConversation::Typing2() {
    return Do([] { playSound(&FXSound::Typing, 2); });
}

// The number is captured by value because the step runs after this call has returned.
Chain MyConversation::PlaySoundClicked(int click) {
    return Do([click] { playSound(&FXSound::Click, click); });
}

// The order matters: the action runs first, then the dialogue is hidden, then it ends.
Chain MyConversation::finishWith(std::function<void()> action) {
    return Do(std::move(action)) * Hide() * End();
}

// With an empty aside, only the typing sound and the question remain; whatever is chained after
// this waits for the button.
Chain MyConversation::confirm(Line aside, Line question) {
    return Typing1() * Write(kAsidePause, aside) * Write(kPause, question).WaitForButton();
}

void MyConversation::ShowAgainFinishPop() {
    GUIManager::Instance->RestartPanel();
    forgetItem();
}

void MyConversation::watchVideoFor(RunLong<bool>& request) {
    playClick();
    // Raised before the video is asked for, so the request already stands when the video finishes.
    request = true;
    // Done before the video starts, so the item is spent however the video turns out.
    forgetItem();
    // A finished video brings the end panel back with its reward; any other must not leave the player without it.
    AdManager::Instance->ShowRewardedVideo(*GUIManager::Instance, [] { GUIManager::Instance->RestartPanel(); });
}

void MyConversation::forgetItem() {
    preferences().setInt("isItem", 0);
}

}  // namespace crumple
