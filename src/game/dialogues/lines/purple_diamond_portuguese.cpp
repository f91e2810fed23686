/*
 * Supplies the Portuguese text of the purple diamond's dialogue, which the shared tree combines
 * with kPurple into a chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond1Poturguese final : public DiamondConversation {
    Chain Create() override {
        const Lines lines{
            .greeting = "VOCÊ APENAS PEGOU <color=#CA8BFF>DIAMANTE ROXO</color>!",
            .howToUse = "COMO USÁ-LO?",
            .worth = "......É VALIOSO É <color=#FFCE00>500 MOEDAS</color>!",
            .convert = "CONVERTIDO EM <color=#FFCE00>500 MOEDAS</color>",
            .convertQuestion = "<color=#CA8BFF>...CONVERTIDO EM 500 MOEDAS?</color>",
            .doubleIt = "DUPLO TI, CONVERTIDO EM <color=#FFCE00>1000 MOEDAS</color>",
            .videoQuestion = "<color=#CA8BFF>ASSISTA A UM VÍDEO PARA CONTINUAR!</color>",
            .back = "<color=#ff3000>COSTAS</color>",
            .convertAtOnce = "CONVERTIDO EM <color=#FFCE00>500 MOEDAS</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...CONVERTIDO EM 500 MOEDAS?</color>",
            .close = "FECHAR",
        };
        return tree(kPurple, lines);
    }
};

// The spelling of this class name is listed in kOtherSpellings in player_dialogue.cpp. For
// "Portuguese", findScript tries the regular name, then "Portugese", then this one, so the name
// and that table must change together.
CRUMPLE_COMPONENT(ConversationDiamond1Poturguese);

}  // namespace crumple
