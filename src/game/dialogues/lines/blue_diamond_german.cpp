/*
 * Gives the blue diamond's dialogue its German lines, to be run through the shared tree with
 * kBlue.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond2German final : public DiamondConversation {
    Chain Create() override {
        // Both pauses are left at their defaults. As preamble is empty, worth with its pause of
        // 0.5 is the first thing written after the how-to option.
        const Lines lines{
            .greeting = "SIE HABEN GERADE ABGEHOLT <color=#00A4EC>BLAUER DIAMANT</color>!",
            .howToUse = "WIE BENUTZEN SIE ES?",
            .worth = "... ES IST WERT <color=#FFCE00>1000 MÜNZEN</color>!",
            .convert = "KONVERTIERT IN <color=#FFCE00>1000 MÜNZEN</color>",
            .convertQuestion = "<color=#00A4EC>...KONVERTIERT IN 1000 MÜNZEN?</color>",
            .doubleIt = "DOPPELT, KONVERTIERT IN <color=#FFCE00>2000 MÜNZEN</color>",
            .videoQuestion = "<color=#00A4EC>SEHEN SIE EIN VIDEO WEITER!</color>",
            .back = "<color=#ff3000>ZURÜCK</color>",
            .convertAtOnce = "KONVERTIERT IN <color=#FFCE00>1000 MÜNZEN</color>",
            .convertAtOnceQuestion = "<color=#00A4EC>...KONVERTIERT IN 1000 MÜNZEN?</color>",
            .close = "NAH DRAN",
        };
        // kBlue must match the wording: another diamond here would pay a different sum from the
        // 1000 that the lines promise.
        return tree(kBlue, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond2German);

}  // namespace crumple
