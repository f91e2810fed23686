/*
 * Provides the Spanish text of the golden key conversation, which Create passes to tree as a Lines
 * value to get the Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMapSpanish final : public KeyConversation {
    Chain Create() override {
        // The object keeps no copy of this text; it is put together again on each call of Create.
        const Lines lines{
            .greeting = "ACABAS DE RECOGER <color=#FF9600>LLAVE DORADA</color>!",
            .howToUse = "¿CÓMO USARLO?",
            .use = "...SE UTILIZA PARA DESBLOQUEAR MAPA GRATIS",
            .play = "JUEGA MAPA GRATIS",
            .playQuestion = "<color=#FF9600>...TOQUE PARA JUGAR MAPA GRATIS</color>",
            .back = "ESPALDA",
            .close = "<color=#ff3000>CERCA</color>",
            .playAtOnce = "JUEGA MAPA GRATIS",
            .playAtOnceQuestion = "<color=#FF9600>...TOQUE PARA JUGAR MAPA GRATIS</color>",
            .closeAtOnce = "CERCA",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMapSpanish);

}  // namespace crumple
