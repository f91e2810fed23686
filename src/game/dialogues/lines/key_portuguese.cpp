/*
 * Provides the Portuguese text of the golden key conversation. Create fills a Lines value and
 * returns the Chain built by tree.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMapPortugese final : public KeyConversation {
    Chain Create() override {
        // The word for close is stored twice, red in close and untagged in closeAtOnce, so a
        // rewording must touch both and keep that difference.
        const Lines lines{
            .greeting = "VOCÊ APENAS PEGOU <color=#FF9600>CHAVE DE OURO</color>!",
            .howToUse = "COMO USÁ-LO?",
            .use = "...É USADO PARA DESBLOQUEAR UM MAPA DE GRAÇA",
            .play = "JOGUE MAPA GRATUITA",
            .playQuestion = "<color=#FF9600>...TOQUE PARA JOGAR MAPA GRATUITO</color>",
            .back = "COSTAS",
            .close = "<color=#ff3000>FECHAR</color>",
            .playAtOnce = "JOGUE MAPA GRATUITA",
            .playAtOnceQuestion = "<color=#FF9600>...TOQUE PARA JOGAR MAPA GRATUITO</color>",
            .closeAtOnce = "FECHAR",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMapPortugese);

}  // namespace crumple
