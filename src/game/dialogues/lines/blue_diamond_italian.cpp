/*
 * Gives the blue diamond's dialogue its Italian lines, with the flow left to the shared tree.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond2Italian final : public DiamondConversation {
    Chain Create() override {
        // The convert and convertAtOnce pairs hold the same text but are separate members: the
        // first is for the menu behind the how-to option, the second for the opening menu. A
        // change of wording usually belongs in both.
        const Lines lines{
            .greeting = "AVETE APPENA PRESO IN MANO <color=#00A4EC>DIAMANTE BLU</color>!",
            .howToUse = "COME USARLO?",
            .worth = "...È VALUTABILE È <color=#FFCE00>1000 MONETE</color>!",
            .convert = "CONVERTITO IN <color=#FFCE00>1000 MONETE</color>",
            .convertQuestion = "<color=#00A4EC>...CONVERTITO IN 1000 MONETE?</color>",
            .doubleIt = "DOPPIA IT, CONVERTITO IN <color=#FFCE00>2000 MONETE</color>",
            .videoQuestion = "<color=#00A4EC>GUARDA UN VIDEO PER CONTINUARE!</color>",
            .back = "<color=#ff3000>INDIETRO</color>",
            .convertAtOnce = "CONVERTITO IN <color=#FFCE00>1000 MONETE</color>",
            .convertAtOnceQuestion = "<color=#00A4EC>...CONVERTITO IN 1000 MONETE?</color>",
            .close = "VICINO",
        };
        // Selects the 1000 coin diamond, along with its video request and its removal method.
        return tree(kBlue, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond2Italian);

}  // namespace crumple
