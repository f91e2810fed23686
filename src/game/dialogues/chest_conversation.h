#pragma once

#include "game/dialogues/conversation.h"

namespace crumple {

/// The treasure chest: one pick now, three for a video, or close.
class ChestConversation : public MyConversation {
protected:
    struct Lines {
        Line greeting, howToUse, preamble, use;
        Line open, openAside, openQuestion, luckyChance, luckyPromise, videoQuestion, back;
        Line openAtOnce, openAtOnceAside, openAtOnceQuestion, close;
    };

    static Chain tree(const Lines& lines);

private:
    static void OpenNow();
};

}  // namespace crumple
