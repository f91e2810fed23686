/*
 * Provides the Italian text of the treasure chest conversation. Create collects it in a Lines
 * value and passes it to tree, which returns the finished Chain; nothing is stored in the object
 * between calls.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpinItalian final : public ChestConversation {
    Chain Create() override {
        // The factor 3 is plain text in both luckyChance (X3) and luckyPromise (3 TESORO). Nothing
        // in this class sets the real number of chests, so the two strings must be kept in step by
        // hand.
        const Lines lines{
            .greeting = "AVETE APPENA PRESO IN MANO <color=#FF9600>PETTO DEL TESORO</color>!",
            .howToUse = "COME USARLO?",
            .preamble = "TESORO CONTENENTE LE MONETE",
            .use = "...APRILA E ASPETTA LA TUA FORTUNA!",
            .open = "<color=#FF9600>TESORO APERTO</color>",
            .openQuestion = "<color=#FF9600>...VUOI APERLO ADESSO?</color>",
            .luckyChance = "<color=#ff3000>X3</color>FORTUNATO",
            .luckyPromise = "<color=#FF9600>SARETE APERTO 3 TESORO</color>",
            .videoQuestion = "<color=#FF9600>...GUARDA UN VIDEO PER CONTINUARE!</color>",
            .back = "<color=#ff3000>INDIETRO</color>",
            .openAtOnce = "<color=#FF9600>TESORO APERTO</color>",
            .openAtOnceQuestion = "<color=#FF9600>...VUOI APERLO ADESSO?</color>",
            .close = "VICINO",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationFreeSpinItalian);

}  // namespace crumple
