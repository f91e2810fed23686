/*
 * Provides the Italian text of the golden key conversation. Create fills a Lines value that tree
 * turns into the returned Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMapItalian final : public KeyConversation {
    Chain Create() override {
        // An entry added here must sit where Lines declares that member, because C++ does not
        // allow designated initializers to be reordered.
        const Lines lines{
            .greeting = "AVETE APPENA PRESO IN MANO <color=#FF9600>CHIAVE D'ORO</color>!",
            .howToUse = "COME USARLO?",
            .use = "...È USATO PER SBLOCCARE UNA MAPPA GRATUITAMENTE",
            .play = "GIOCA MAPPA GRATUITA",
            .playQuestion = "<color=#FF9600>...TOCCARE PER GIOCARE A MAPPA GRATUITA</color>",
            .back = "INDIETRO",
            .close = "<color=#ff3000>VICINO</color>",
            .playAtOnce = "GIOCA MAPPA GRATUITA",
            .playAtOnceQuestion = "<color=#FF9600>...TOCCARE PER GIOCARE A MAPPA GRATUITA</color>",
            .closeAtOnce = "VICINO",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMapItalian);

}  // namespace crumple
