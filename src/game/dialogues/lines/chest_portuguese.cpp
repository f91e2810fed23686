/*
 * Provides the Portuguese text of the treasure chest conversation. Create puts the text into a
 * Lines value and leaves the building of the Chain to tree, so edits here change wording and not
 * flow.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpinPortugese final : public ChestConversation {
    Chain Create() override {
        // The two asides that ConversationFreeSpin sets are absent here and fall back to the
        // defaults of Lines.
        const Lines lines{
            .greeting = "VOCÊ APENAS PEGOU <color=#FF9600>BAÚ DE TESOURO</color>!",
            .howToUse = "COMO USÁ-LO?",
            .preamble = "CAIXA DE TESOURO CONTENDO MOEDAS",
            .use = "...ABRA-O E ESPERE A SUA SORTE!",
            .open = "<color=#FF9600>TESOURO ABERTO</color>",
            .openQuestion = "<color=#FF9600>...VOCÊ QUER ABRIR AGORA?</color>",
            .luckyChance = "<color=#ff3000>X3</color>POR SORTE",
            .luckyPromise = "<color=#FF9600>VOCÊ SERÁ ABERTO 3 DE TESOURO</color>",
            .videoQuestion = "<color=#FF9600>...ASSISTA A UM VÍDEO PARA CONTINUAR!</color>",
            .back = "<color=#ff3000>COSTAS</color>",
            .openAtOnce = "<color=#FF9600>TESOURO ABERTO</color>",
            .openAtOnceQuestion = "<color=#FF9600>...VOCÊ QUER ABRIR AGORA?</color>",
            .close = "FECHAR",
        };
        return tree(lines);
    }
};

// The argument must repeat the class name letter for letter.
CRUMPLE_COMPONENT(ConversationFreeSpinPortugese);

}  // namespace crumple
