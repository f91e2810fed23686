/*
 * Gives the blue diamond's dialogue its Russian lines, used by the shared tree in both of its
 * menus.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond2Russian final : public DiamondConversation {
    Chain Create() override {
        // convertQuestion has no aside before it, so after the typing sound the question appears
        // and waits for the button; only then does the conversion run.
        const Lines lines{
            .greeting = "ТЫ ПРОСТО ПОДБИРАЛ <color=#00A4EC>СИНИЙ АЛМАЗ</color>!",
            .howToUse = "КАК ЭТО ИСПОЛЬЗОВАТЬ?",
            .worth = "... ЭТО СТОИТ <color=#FFCE00>1000 МОНЕТЫ</color>!",
            .convert = "КОНВЕРТИРОВАН В <color=#FFCE00>1000 МОНЕТЫ</color>",
            .convertQuestion = "<color=#00A4EC>...КОНВЕРТИРОВАН В 1000 МОНЕТЫ?</color>",
            .doubleIt = "Удвоить его, КОНВЕРТИРОВАН В <color=#FFCE00>2000 МОНЕТЫ</color>",
            .videoQuestion = "<color=#00A4EC>СМОТРЕТЬ ВИДЕО ПРОДОЛЖИТЬ!</color>",
            .back = "<color=#ff3000>НАЗАД</color>",
            .convertAtOnce = "КОНВЕРТИРОВАН В <color=#FFCE00>1000 МОНЕТЫ</color>",
            .convertAtOnceQuestion = "<color=#00A4EC>...КОНВЕРТИРОВАН В 1000 МОНЕТЫ?</color>",
            .close = "БЛИЗКО",
        };
        // The video branch raises the request that kBlue refers to, isWatchVideoDiamond2, so the
        // diamond chosen here also decides which reward is asked for.
        return tree(kBlue, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond2Russian);

}  // namespace crumple
