/*
 * Provides the German text of the treasure chest conversation. Create only pairs text with roles;
 * the shape of the dialogue comes from tree, which receives the filled Lines and yields the Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpinGerman final : public ChestConversation {
    // With no access specifier in the class this override is private, so it cannot be called
    // through the German type itself.
    Chain Create() override {
        // Each color tag is opened and closed within one string, which keeps the colour from
        // depending on the text that follows.
        const Lines lines{
            .greeting = "SIE HABEN GERADE ABGEHOLT <color=#FF9600>SCHATZTRUHE</color>!",
            .howToUse = "WIE BENUTZEN SIE ES?",
            .preamble = "SCHATZTRUHE ENTHALTEN COINS",
            .use = "...MÜNZEN ÖFFNEN UND ERHALTEN",
            .open = "<color=#FF9600>OFFENER SCHATZ</color>",
            .openQuestion = "<color=#FF9600>...SIE MÖCHTEN ES JETZT ÖFFNEN?</color>",
            .luckyChance = "<color=#ff3000>X3</color>GLÜCKLICH",
            .luckyPromise = "<color=#FF9600>SIE WERDEN GEÖFFNET 3 SCHATZKISTE</color>",
            .videoQuestion = "<color=#FF9600>...SEHEN SIE EIN VIDEO WEITER!</color>",
            .back = "<color=#ff3000>ZURÜCK</color>",
            .openAtOnce = "<color=#FF9600>OFFENER SCHATZ</color>",
            .openAtOnceQuestion = "<color=#FF9600>...SIE MÖCHTEN ES JETZT ÖFFNEN?</color>",
            .close = "NAH DRAN",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationFreeSpinGerman);

}  // namespace crumple
