/*
 * Supplies the Spanish text of the purple diamond's dialogue, and leaves the choice and order of
 * the steps to the shared tree.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond1Spanish final : public DiamondConversation {
    Chain Create() override {
        // The doubled offer is not computed from the single one: 1000 in doubleIt is typed out as
        // twice the 500 in worth, so the two have to be kept in step by hand.
        const Lines lines{
            .greeting = "ACABAS DE RECOGER <color=#CA8BFF>DIAMANTE PURPURA</color>!",
            .howToUse = "¿CÓMO USARLO?",
            .worth = "...MERECE LA PENA <color=#FFCE00>500 MONEDAS</color>!",
            .convert = "CONVERTIDO EN <color=#FFCE00>500 MONEDAS</color>",
            .convertQuestion = "<color=#CA8BFF>...CONVERTIDO EN 500 MONEDAS?</color>",
            .doubleIt = "DOBLE, CONVERTIDO EN <color=#FFCE00>1000 MONEDAS</color>",
            .videoQuestion = "<color=#CA8BFF>... ¡MIRA UN VIDEO PARA CONTINUAR!</color>",
            .back = "<color=#ff3000>ESPALDA</color>",
            .convertAtOnce = "CONVERTIDO EN <color=#FFCE00>500 MONEDAS</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...CONVERTIDO EN 500 MONEDAS?</color>",
            .close = "CERCA",
        };
        return tree(kPurple, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond1Spanish);

}  // namespace crumple
