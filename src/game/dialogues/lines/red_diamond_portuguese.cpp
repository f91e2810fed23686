/*
 * Supplies the Portuguese text of the red diamond's dialogue and returns the chain the shared tree
 * builds from it with kRed.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond3Portugese final : public DiamondConversation {
    Chain Create() override {
        const Lines lines{
            .greeting = "VOCÊ APENAS PEGOU <color=#FF0000>DIAMANTE VERMELHO</color>!",
            .howToUse = "COMO USÁ-LO?",
            .worth = "......É VALIOSO É <color=#FFCE00>1500 MOEDAS</color>!",
            .convert = "CONVERTIDO EM <color=#FFCE00>1500 MOEDAS</color>",
            .convertQuestion = "<color=#FF0000>...CONVERTIDO EM 1500 MOEDAS?</color>",
            .doubleIt = "DUPLO TI, CONVERTIDO EM <color=#FFCE00>3000 MOEDAS</color>",
            .videoQuestion = "<color=#FF0000>ASSISTA A UM VÍDEO PARA CONTINUAR!</color>",
            .back = "<color=#ff3000>COSTAS</color>",
            .convertAtOnce = "CONVERTIDO EM <color=#FFCE00>1500 MOEDAS</color>",
            .convertAtOnceQuestion = "<color=#FF0000>...CONVERTIDO EM 1500 MOEDAS?</color>",
            .close = "FECHAR",
        };
        return tree(kRed, lines);
    }
};

// This name ends in "Portugese", the first of the two other spellings that findScript tries for
// "Portuguese". Renaming the class to the regular spelling would also work, as that is looked up
// before them.
CRUMPLE_COMPONENT(ConversationDiamond3Portugese);

}  // namespace crumple
