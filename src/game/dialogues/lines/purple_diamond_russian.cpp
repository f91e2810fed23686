/*
 * Supplies the Russian text of the purple diamond's dialogue. The structure comes from the tree
 * shared with the other diamond conversations, so a change made here affects the wording alone.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond1Russian final : public DiamondConversation {
    Chain Create() override {
        // The literals hold Cyrillic letters directly, so the source has to be saved and compiled
        // in an encoding that keeps them, such as UTF-8.
        const Lines lines{
            .greeting = "ТЫ ПРОСТО ПОДБИРАЛ <color=#CA8BFF>ФИОЛЕТОВЫЙ АЛМАЗ</color>!",
            .howToUse = "КАК ЭТО ИСПОЛЬЗОВАТЬ?",
            .worth = "... ЭТО СТОИТ <color=#FFCE00>500 МОНЕТЫ</color>!",
            .convert = "КОНВЕРТИРОВАН В <color=#FFCE00>500 МОНЕТЫ</color>",
            .convertQuestion = "<color=#CA8BFF>...КОНВЕРТИРОВАН В 500 МОНЕТЫ?</color>",
            .doubleIt = "Удвоить его, КОНВЕРТИРОВАН В <color=#FFCE00>1000 МОНЕТЫ</color>",
            .videoQuestion = "<color=#CA8BFF>СМОТРЕТЬ ВИДЕО ПРОДОЛЖИТЬ!</color>",
            .back = "<color=#ff3000>НАЗАД</color>",
            .convertAtOnce = "КОНВЕРТИРОВАН В <color=#FFCE00>500 МОНЕТЫ</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...КОНВЕРТИРОВАН В 500 МОНЕТЫ?</color>",
            .close = "БЛИЗКО",
        };
        return tree(kPurple, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond1Russian);

}  // namespace crumple
