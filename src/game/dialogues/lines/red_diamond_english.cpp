/*
 * Supplies the red diamond's dialogue in English, with a preamble, an aside and pauses of its own,
 * and has the shared tree build the chain from it.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond3 final : public DiamondConversation {
    Chain Create() override {
        // Besides the text, this set gives values for preamblePause and worthPause, in place of
        // the defaults that Lines would otherwise use.
        const Lines lines{
            .greeting = "YOU HAVE JUST PICKED UP <color=#FF0000>RED DIAMOND</color>!",
            .howToUse = "HOW TO USE IT?",
            .preamble = "YOU MAY NOT KNOW..",
            .worth = "...IT'S WORTH <color=#FFCE00>1500 COINS</color>!",
            .convert = "CONVERTED INTO <color=#FFCE00>1500 COINS</color>",
            .convertAside = "OKAY...",
            .convertQuestion = "<color=#FF0000>...CONVERTED INTO 1500 COINS NOW?</color>",
            .doubleIt = "DOUBLE THIS AMOUNT AND CONVERTED INTO <color=#FFCE00>3000 COINS</color>",
            .videoQuestion = "<color=#FF0000>WATCH VIDEO AND GET 3000 COINS?</color>",
            .back = "<color=#ff3000>BACK</color>",
            .convertAtOnce = "CONVERTED INTO <color=#FFCE00>1500 COINS</color>",
            .convertAtOnceQuestion = "<color=#FF0000>...CONVERTED INTO 1500 COINS NOW?</color>",
            .close = "CLOSE",
            .preamblePause = 0.2f,
            .worthPause = 0.4f,
        };
        return tree(kRed, lines);
    }
};

// Without a language suffix, this is the last name findScript tries for the red diamond, so it has
// to stay equal to the family name in PlayerDialogue::Diamond3.
CRUMPLE_COMPONENT(ConversationDiamond3);

}  // namespace crumple
