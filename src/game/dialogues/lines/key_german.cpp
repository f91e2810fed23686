/*
 * Provides the German text of the golden key conversation; Create gathers it in one Lines value
 * and tree builds the Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMapGerman final : public KeyConversation {
    // This override is private by default class access, so code that holds the German type cannot
    // call it directly and has to go through the base class's virtual function.
    Chain Create() override {
        const Lines lines{
            .greeting = "SIE HABEN GERADE ABGEHOLT <color=#FF9600>GOLDENER SCHLÜSSEL</color>!",
            .howToUse = "WIE BENUTZEN SIE ES?",
            .use = "...ES WIRD VERWENDET, UM FREIE STUFE ZU ENTSPERREN",
            .play = "KOSTENLOS SPIELEN",
            .playQuestion = "<color=#FF9600>...TAP, UM FREIES LEVEL ZU SPIELEN</color>",
            .back = "ZURÜCK",
            .close = "<color=#ff3000>NAH DRAN</color>",
            .playAtOnce = "KOSTENLOS SPIELEN",
            .playAtOnceQuestion = "<color=#FF9600>...TAP, UM FREIES LEVEL ZU SPIELEN</color>",
            .closeAtOnce = "NAH DRAN",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMapGerman);

}  // namespace crumple
