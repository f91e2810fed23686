/*
 * Fills the shared diamond dialogue with French text for the purple diamond. The tree gives the
 * order of the lines, and this code only says what they read.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond1French final : public DiamondConversation {
    Chain Create() override {
        // Designated initialisers must follow the order in which Lines declares its fields. The
        // fields not named here, such as preamble and convertAside, keep their defaults.
        const Lines lines{
            .greeting = "VOUS VENEZ RAMASSÉ <color=#CA8BFF>DIAMANT VIOLET</color>!",
            .howToUse = "COMMENT L'UTILISER?",
            .worth = "... C'EST VAUT <color=#FFCE00>500 PIÈCES</color>!",
            .convert = "C'EST VAUT <color=#FFCE00>500 PIÈCES</color>",
            .convertQuestion = "<color=#CA8BFF>..C'EST VAUT 500 PIÈCES?</color>",
            .doubleIt = "DOUBLÉ, C'EST VAUT <color=#FFCE00>1000 PIÈCES</color>",
            .videoQuestion = "<color=#CA8BFF>... REGARDEZ UNE VIDÉO POUR CONTINUER!</color>",
            .back = "<color=#ff3000>DOS</color>",
            .convertAtOnce = "C'EST VAUT <color=#FFCE00>500 PIÈCES</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...C'EST VAUT 500 PIÈCES?</color>",
            .close = "PROCHE",
        };
        return tree(kPurple, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond1French);

}  // namespace crumple
