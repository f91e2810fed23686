/*
 * Gives the blue diamond's dialogue its Spanish lines, with kBlue supplying the amount and the
 * actions.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond2Spanish final : public DiamondConversation {
    Chain Create() override {
        // Members not named here take their defaults: empty text for preamble and convertAside,
        // 0.3 for preamblePause and 0.5 for worthPause.
        const Lines lines{
            .greeting = "ACABAS DE RECOGER <color=#00A4EC>DIAMANTE AZUL</color>!",
            .howToUse = "¿CÓMO USARLO?",
            .worth = "...MERECE LA PENA <color=#FFCE00>1000 MONEDAS</color>!",
            .convert = "CONVERTIDO EN <color=#FFCE00>1000 MONEDAS</color>",
            .convertQuestion = "<color=#00A4EC>...CONVERTIDO EN 1000 MONEDAS?</color>",
            .doubleIt = "DOBLE, CONVERTIDO EN <color=#FFCE00>2000 MONEDAS</color>",
            .videoQuestion = "<color=#00A4EC>... ¡MIRA UN VIDEO PARA CONTINUAR!</color>",
            .back = "<color=#ff3000>ESPALDA</color>",
            .convertAtOnce = "CONVERTIDO EN <color=#FFCE00>1000 MONEDAS</color>",
            .convertAtOnceQuestion = "<color=#00A4EC>...CONVERTIDO EN 1000 MONEDAS?</color>",
            .close = "CERCA",
        };
        // The close option calls RemoveDiamond2 through kBlue before the end panel returns, so the
        // choice of diamond matters even when nothing is converted.
        return tree(kBlue, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond2Spanish);

}  // namespace crumple
