#pragma once

#include "engine/base/run_long.h"
#include "engine/dialogue/dialogue_script.h"

namespace crumple {

/// The base of every reward dialogue, with the steps that they have in common. A family of dialogues has its tree and
/// its actions in one class; under it, a class for each language holds only the lines. A line that a language leaves
/// empty is skipped.
class MyConversation : public DialogueScript {
protected:
    using Chain = dialogue::Chain;
    using Line = std::string_view;

    static constexpr float kPause = 0.3f;
    static constexpr float kLongPause = 0.5f;
    static constexpr float kAsidePause = 0.1f;

    static Chain Typing1();
    static Chain Typing2();
    static Chain PlaySoundClicked(int click = 3);
    /// The last step of every way out.
    static Chain finishWith(std::function<void()> action);
    /// A passing remark, then a question that the continue button answers.
    static Chain confirm(Line aside, Line question);

    /// Brings the end panel back, and uses the item up.
    static void ShowAgainFinishPop();
    /// Asks for a video whose reward `request` stands for, and uses the item up.
    static void watchVideoFor(RunLong<bool>& request);
    /// Keeps the item's dialogue from opening again.
    static void forgetItem();
};

}  // namespace crumple
