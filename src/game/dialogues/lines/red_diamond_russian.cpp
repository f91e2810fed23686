/*
 * Supplies the Russian text of the red diamond's dialogue; the shared tree decides how the
 * greeting, the offers and the answers follow one another.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond3Russian final : public DiamondConversation {
    Chain Create() override {
        const Lines lines{
            .greeting = "ТЫ ПРОСТО ПОДБИРАЛ <color=#FF0000>КРАСНЫЙ АЛМАЗ</color>!",
            .howToUse = "КАК ЭТО ИСПОЛЬЗОВАТЬ?",
            .worth = "... ЭТО СТОИТ <color=#FFCE00>1500 МОНЕТЫ</color>!",
            .convert = "КОНВЕРТИРОВАН В <color=#FFCE00>1500 МОНЕТЫ</color>",
            .convertQuestion = "<color=#FF0000>...КОНВЕРТИРОВАН В 1500 МОНЕТЫ?</color>",
            .doubleIt = "Удвоить его, КОНВЕРТИРОВАН В <color=#FFCE00>3000 МОНЕТЫ</color>",
            .videoQuestion = "<color=#FF0000>СМОТРЕТЬ ВИДЕО ПРОДОЛЖИТЬ!</color>",
            .back = "<color=#ff3000>НАЗАД</color>",
            .convertAtOnce = "КОНВЕРТИРОВАН В <color=#FFCE00>1500 МОНЕТЫ</color>",
            .convertAtOnceQuestion = "<color=#FF0000>...КОНВЕРТИРОВАН В 1500 МОНЕТЫ?</color>",
            .close = "БЛИЗКО",
        };
        // kRed belongs with the red diamond's text and its amounts of 1500 and 3000. When this
        // class is copied for another diamond, the kind, the name, the colours and the amounts all
        // have to change.
        return tree(kRed, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond3Russian);

}  // namespace crumple
