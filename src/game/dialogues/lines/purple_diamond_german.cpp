/*
 * Gives the purple diamond's dialogue its German text. Create runs no dialogue itself; it returns
 * the chain that the shared tree builds from kPurple and these lines.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond1German final : public DiamondConversation {
    Chain Create() override {
        // The amounts are plain text: 500 stands in five of the strings and 1000 in doubleIt. A
        // change of the reward has to be made in each of them by hand.
        const Lines lines{
            .greeting = "SIE HABEN GERADE ABGEHOLT <color=#CA8BFF>LILA DIAMANT</color>!",
            .howToUse = "WIE BENUTZEN SIE ES?",
            .worth = "... ES IST WERT <color=#FFCE00>500 MÜNZEN</color>!",
            .convert = "KONVERTIERT IN <color=#FFCE00>500 MÜNZEN</color>",
            .convertQuestion = "<color=#CA8BFF>...KONVERTIERT IN 500 MÜNZEN?</color>",
            .doubleIt = "DOPPELT, KONVERTIERT IN <color=#FFCE00>1000 MÜNZEN</color>",
            .videoQuestion = "<color=#CA8BFF>SEHEN SIE EIN VIDEO WEITER!</color>",
            .back = "<color=#ff3000>ZURÜCK</color>",
            .convertAtOnce = "KONVERTIERT IN <color=#FFCE00>500 MÜNZEN</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...KONVERTIERT IN 500 MÜNZEN?</color>",
            .close = "NAH DRAN",
        };
        return tree(kPurple, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond1German);

}  // namespace crumple
