/*
 * Supplies the purple diamond's dialogue in English and passes it with kPurple to the shared tree,
 * which returns the chain. The wording includes a preamble and an aside before the question of
 * converting.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

// The name has no language suffix, which makes this the class findScript falls back on when the
// player's language has none of its own for this diamond.
class ConversationDiamond1 final : public DiamondConversation {
    Chain Create() override {
        const Lines lines{
            .greeting = "YOU HAVE JUST PICKED UP <color=#CA8BFF>PURPLE DIAMOND</color>!",
            .howToUse = "HOW TO USE IT?",
            .preamble = "YOU MAY NOT KNOW..",
            .worth = "...IT'S WORTH <color=#FFCE00>500 COINS</color>!",
            .convert = "CONVERTED INTO <color=#FFCE00>500 COINS</color>",
            .convertAside = "OKAY...",
            .convertQuestion = "<color=#CA8BFF>...CONVERTED INTO 500 COINS NOW?</color>",
            .doubleIt = "DOUBLE THIS AMOUNT AND CONVERTED INTO <color=#FFCE00>1000 COINS</color>",
            .videoQuestion = "<color=#CA8BFF>WATCH VIDEO AND GET 1000 COINS?</color>",
            .back = "<color=#ff3000>BACK</color>",
            .convertAtOnce = "CONVERTED INTO <color=#FFCE00>500 COINS</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...CONVERTED INTO 500 COINS NOW?</color>",
            .close = "CLOSE",
        };
        return tree(kPurple, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond1);

}  // namespace crumple
