#pragma once

#include "game/dialogues/conversation.h"

namespace crumple {

/// The golden key: play a bonus map, or close.
class KeyConversation : public MyConversation {
protected:
    struct Lines {
        Line greeting, howToUse, preamble, use;
        Line play, playAside, playQuestion, back, close;
        Line playAtOnce, playAtOnceAside, playAtOnceQuestion, closeAtOnce;
    };

    static Chain tree(const Lines& lines);

private:
    static void UseItemUnlockMap();
};

}  // namespace crumple
