/*
 * Supplies the Italian text of the red diamond's dialogue, for the shared tree to turn into a
 * chain together with kRed.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond3Italian final : public DiamondConversation {
    Chain Create() override {
        // The lines are a local constant that lives only until Create returns. The string literals
        // they are filled from last as long as the program, so the text itself does not depend on
        // this variable.
        const Lines lines{
            .greeting = "AVETE APPENA PRESO IN MANO <color=#FF0000>DIAMANTE ROSSO</color>!",
            .howToUse = "COME USARLO?",
            .worth = "...È VALUTABILE È <color=#FFCE00>1500 MONETE</color>!",
            .convert = "CONVERTITO IN <color=#FFCE00>1500 MONETE</color>",
            .convertQuestion = "<color=#FF0000>...CONVERTITO IN 1500 MONETE?</color>",
            .doubleIt = "DOPPIA IT, CONVERTITO IN <color=#FFCE00>3000 MONETE</color>",
            .videoQuestion = "<color=#FF0000>GUARDA UN VIDEO PER CONTINUARE!</color>",
            .back = "<color=#ff3000>INDIETRO</color>",
            .convertAtOnce = "CONVERTITO IN <color=#FFCE00>1500 MONETE</color>",
            .convertAtOnceQuestion = "<color=#FF0000>...CONVERTITO IN 1500 MONETE?</color>",
            .close = "VICINO",
        };
        return tree(kRed, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond3Italian);

}  // namespace crumple
