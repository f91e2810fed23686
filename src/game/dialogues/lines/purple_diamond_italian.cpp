/*
 * Puts the purple diamond's dialogue into Italian by filling in a set of lines, which the tree
 * shared by the diamond conversations turns into a chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond1Italian final : public DiamondConversation {
    Chain Create() override {
        // Colour tags are part of the text and each needs its closing tag. The questions are
        // coloured as a whole, so the amount inside them has no tag of its own as it has in
        // convert.
        const Lines lines{
            .greeting = "AVETE APPENA PRESO IN MANO <color=#CA8BFF>DIAMANTE VIOLA</color>!",
            .howToUse = "COME USARLO?",
            .worth = "...È VALUTABILE È <color=#FFCE00>500 MONETE</color>!",
            .convert = "CONVERTITO IN <color=#FFCE00>500 MONETE</color>",
            .convertQuestion = "<color=#CA8BFF>...CONVERTITO IN 500 MONETE?</color>",
            .doubleIt = "DOPPIA IT, CONVERTITO IN <color=#FFCE00>1000 MONETE</color>",
            .videoQuestion = "<color=#CA8BFF>GUARDA UN VIDEO PER CONTINUARE!</color>",
            .back = "<color=#ff3000>INDIETRO</color>",
            .convertAtOnce = "CONVERTITO IN <color=#FFCE00>500 MONETE</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...CONVERTITO IN 500 MONETE?</color>",
            .close = "VICINO",
        };
        return tree(kPurple, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond1Italian);

}  // namespace crumple
