/*
 * Gives the blue diamond's dialogue its English lines, and this set includes a preamble for the
 * how-to branch.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond2 final : public DiamondConversation {
    Chain Create() override {
        // The how-to branch writes preamble with the default pause of 0.3, then worth with 0.5.
        // There is no convertAside, so convert goes from its typing sound to the question.
        const Lines lines{
            .greeting = "YOU HAVE JUST PICKED UP <color=#00A4EC>BLUE DIAMOND</color>!",
            .howToUse = "HOW TO USE IT?",
            .preamble = "YOU MAY NOT KNOW..",
            .worth = "...IT'S WORTH <color=#FFCE00>1000 COINS</color>!",
            .convert = "CONVERTED INTO <color=#FFCE00>1000 COINS</color>",
            .convertQuestion = "<color=#00A4EC>...CONVERTED INTO 1000 COINS NOW?</color>",
            .doubleIt = "DOUBLE THIS AMOUNT AND CONVERTED INTO <color=#FFCE00>2000 COINS</color>",
            .videoQuestion = "<color=#00A4EC>WATCH VIDEO AND GET 2000 COINS?</color>",
            .back = "<color=#ff3000>BACK</color>",
            .convertAtOnce = "CONVERTED INTO <color=#FFCE00>1000 COINS</color>",
            .convertAtOnceQuestion = "<color=#00A4EC>...CONVERTED INTO 1000 COINS NOW?</color>",
            .close = "CLOSE",
        };
        // Picking kBlue makes converting add 1000 coins; the 2000 in doubleIt and videoQuestion is
        // twice that and has to be kept in step by hand.
        return tree(kBlue, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond2);

}  // namespace crumple
