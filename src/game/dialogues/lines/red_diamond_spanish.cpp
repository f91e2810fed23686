/*
 * Supplies the Spanish text of the red diamond's dialogue, from which the shared tree builds the
 * chain together with kRed.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond3Spanish final : public DiamondConversation {
    Chain Create() override {
        // The amount of 1500 appears in worth, in both convert texts and in both questions, and
        // doubleIt quotes 3000. Keep all six strings in step, or the player reads different offers
        // in one dialogue.
        const Lines lines{
            .greeting = "ACABAS DE RECOGER <color=#FF0000>DIAMANTE ROJO</color>!",
            .howToUse = "¿CÓMO USARLO?",
            .worth = "...MERECE LA PENA <color=#FFCE00>1500 MONEDAS</color>!",
            .convert = "CONVERTIDO EN <color=#FFCE00>1500 MONEDAS</color>",
            .convertQuestion = "<color=#FF0000>...CONVERTIDO EN 1500 MONEDAS?</color>",
            .doubleIt = "DOBLE, CONVERTIDO EN <color=#FFCE00>3000 MONEDAS</color>",
            .videoQuestion = "<color=#FF0000>... ¡MIRA UN VIDEO PARA CONTINUAR!</color>",
            .back = "<color=#ff3000>ESPALDA</color>",
            .convertAtOnce = "CONVERTIDO EN <color=#FFCE00>1500 MONEDAS</color>",
            .convertAtOnceQuestion = "<color=#FF0000>...CONVERTIDO EN 1500 MONEDAS?</color>",
            .close = "CERCA",
        };
        return tree(kRed, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond3Spanish);

}  // namespace crumple
