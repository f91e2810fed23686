/*
 * Gives the blue diamond's dialogue its Portuguese lines and leaves its behaviour to the shared
 * tree.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond2Portuguese final : public DiamondConversation {
    Chain Create() override {
        // A new line must go in at the place that Lines gives it: preamble, for one, belongs
        // between howToUse and worth, or the initialiser breaks the language's ordering rule.
        const Lines lines{
            .greeting = "VOCÊ APENAS PEGOU <color=#00A4EC>DIAMANTE AZUL</color>!",
            .howToUse = "COMO USÁ-LO?",
            .worth = "......É VALIOSO É <color=#FFCE00>1000 MOEDAS</color>!",
            .convert = "CONVERTIDO EM <color=#FFCE00>1000 MOEDAS</color>",
            .convertQuestion = "<color=#00A4EC>...CONVERTIDO EM 1000 MOEDAS?</color>",
            .doubleIt = "DUPLO TI, CONVERTIDO EM <color=#FFCE00>2000 MOEDAS</color>",
            .videoQuestion = "<color=#00A4EC>ASSISTA A UM VÍDEO PARA CONTINUAR!</color>",
            .back = "<color=#ff3000>COSTAS</color>",
            .convertAtOnce = "CONVERTIDO EM <color=#FFCE00>1000 MOEDAS</color>",
            .convertAtOnceQuestion = "<color=#00A4EC>...CONVERTIDO EM 1000 MOEDAS?</color>",
            .close = "FECHAR",
        };
        // Converting adds the 1000 coins held in kBlue, whatever number the lines show.
        return tree(kBlue, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond2Portuguese);

}  // namespace crumple
