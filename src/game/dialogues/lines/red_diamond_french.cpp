/*
 * Supplies the French text of the red diamond's dialogue to the tree shared by the diamond
 * conversations, which builds the chain that Create returns.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond3French final : public DiamondConversation {
    Chain Create() override {
        const Lines lines{
            .greeting = "VOUS VENEZ RAMASSÉ <color=#FF0000>DIAMANT ROUGE</color>!",
            .howToUse = "COMMENT L'UTILISER?",
            .worth = "... C'EST VAUT <color=#FFCE00>1500 PIÈCES</color>!",
            .convert = "C'EST VAUT <color=#FFCE00>1500 PIÈCES</color>",
            .convertQuestion = "<color=#FF0000>..C'EST VAUT 1500 PIÈCES?</color>",
            .doubleIt = "DOUBLÉ, C'EST VAUT <color=#FFCE00>3000 PIÈCES</color>",
            .videoQuestion = "<color=#FF0000>... REGARDEZ UNE VIDÉO POUR CONTINUER!</color>",
            .back = "<color=#ff3000>DOS</color>",
            .convertAtOnce = "C'EST VAUT <color=#FFCE00>1500 PIÈCES</color>",
            .convertAtOnceQuestion = "<color=#FF0000>...C'EST VAUT 1500 PIÈCES?</color>",
            .close = "PROCHE",
        };
        return tree(kRed, lines);
    }
};

// Diamond3 in PlayerDialogue opens the family "ConversationDiamond3", and the language "French"
// completes this name. Nothing else in that search refers to the class, so a misspelling would
// show only at run time.
CRUMPLE_COMPONENT(ConversationDiamond3French);

}  // namespace crumple
