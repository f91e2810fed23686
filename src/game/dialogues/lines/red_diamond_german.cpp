/*
 * Supplies the German text of the red diamond's dialogue. Create fills in the lines and returns
 * what the shared tree makes of them together with kRed.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond3German final : public DiamondConversation {
    Chain Create() override {
        // The gem's name and the questions share one colour, #FF0000, while coin amounts outside
        // the questions use #FFCE00. Back has a red of its own, #ff3000, so replacing one red does
        // not change the other.
        const Lines lines{
            .greeting = "SIE HABEN GERADE ABGEHOLT <color=#FF0000>ROTER DIAMANT</color>!",
            .howToUse = "WIE BENUTZEN SIE ES?",
            .worth = "... ES IST WERT <color=#FFCE00>1500 MÜNZEN</color>!",
            .convert = "KONVERTIERT IN <color=#FFCE00>1500 MÜNZEN</color>",
            .convertQuestion = "<color=#FF0000>...KONVERTIERT IN 1500 MÜNZEN?</color>",
            .doubleIt = "DOPPELT, KONVERTIERT IN <color=#FFCE00>3000 MÜNZEN</color>",
            .videoQuestion = "<color=#FF0000>SEHEN SIE EIN VIDEO WEITER!</color>",
            .back = "<color=#ff3000>ZURÜCK</color>",
            .convertAtOnce = "KONVERTIERT IN <color=#FFCE00>1500 MÜNZEN</color>",
            .convertAtOnceQuestion = "<color=#FF0000>...KONVERTIERT IN 1500 MÜNZEN?</color>",
            .close = "NAH DRAN",
        };
        return tree(kRed, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond3German);

}  // namespace crumple
