/*
 * Provides the Spanish text of the treasure chest conversation. Create hands one filled Lines
 * value to tree and returns its Chain, with no choice of text made at run time.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpinSpanish final : public ChestConversation {
    Chain Create() override {
        // The tags carry hex RGB colours: FF9600 is red 255, green 150, blue 0, an orange, while
        // the ff3000 used for X3 and back has green 48 and so looks redder.
        const Lines lines{
            .greeting = "ACABAS DE RECOGER <color=#FF9600>COFRE DEL TESORO</color>!",
            .howToUse = "¿CÓMO USARLO?",
            .preamble = "PECHO DE TESORO CON MONEDAS",
            .use = "...ABRIR Y RECIBIR MONEDAS",
            .open = "<color=#FF9600>PECHO DE TESORO ABIERTO</color>",
            .openQuestion = "<color=#FF9600>...¿QUIERES ABRIRLO AHORA?</color>",
            .luckyChance = "<color=#ff3000>X3</color>OPORTUNIDAD AFORTUNADA",
            .luckyPromise = "<color=#FF9600>SE ABRIRÁ 3 PECHO DE TESORO</color>",
            .videoQuestion = "<color=#FF9600>...¡MIRA UN VIDEO PARA CONTINUAR!</color>",
            .back = "<color=#ff3000>ESPALDA</color>",
            .openAtOnce = "<color=#FF9600>PECHO DE TESORO ABIERTO</color>",
            .openAtOnceQuestion = "<color=#FF9600>...¿QUIERES ABRIRLO AHORA?</color>",
            .close = "CERCA",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationFreeSpinSpanish);

}  // namespace crumple
