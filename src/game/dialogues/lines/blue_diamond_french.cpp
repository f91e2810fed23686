/*
 * Gives the blue diamond's dialogue its French lines and passes them to the shared tree.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond2French final : public DiamondConversation {
    Chain Create() override {
        // Five lines name 1000 coins and doubleIt names 2000; none is worked out from kBlue, so a
        // new amount must be typed into all six.
        const Lines lines{
            .greeting = "VOUS VENEZ RAMASSÉ <color=#00A4EC>DIAMANT BLEU</color>!",
            .howToUse = "COMMENT L'UTILISER?",
            .worth = "... C'EST VAUT <color=#FFCE00>1000 PIÈCES</color>!",
            .convert = "C'EST VAUT <color=#FFCE00>1000 PIÈCES</color>",
            .convertQuestion = "<color=#00A4EC>..C'EST VAUT 1000 PIÈCES?</color>",
            .doubleIt = "DOUBLÉ, C'EST VAUT <color=#FFCE00>2000 PIÈCES</color>",
            .videoQuestion = "<color=#00A4EC>... REGARDEZ UNE VIDÉO POUR CONTINUER!</color>",
            .back = "<color=#ff3000>DOS</color>",
            .convertAtOnce = "C'EST VAUT <color=#FFCE00>1000 PIÈCES</color>",
            .convertAtOnceQuestion = "<color=#00A4EC>...C'EST VAUT 1000 PIÈCES?</color>",
            .close = "PROCHE",
        };
        // Only the words differ by language; the branches, sounds and actions come from tree, so a
        // change there reaches this dialogue too.
        return tree(kBlue, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond2French);

}  // namespace crumple
