/*
 * Provides the Russian text of the treasure chest conversation. Create builds its Lines value
 * afresh on each call and returns what tree makes of it, so no call depends on an earlier one.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpinRussian final : public ChestConversation {
    Chain Create() override {
        // The strings for opening the chest appear twice, once for the plain entries and once for
        // the AtOnce ones. They match now, and nothing but careful editing keeps them so.
        const Lines lines{
            .greeting = "ТЫ ПРОСТО ПОДБИРАЛ <color=#FF9600>СУНДУК С СОКРОВИЩАМИ</color>!",
            .howToUse = "КАК ЭТО ИСПОЛЬЗОВАТЬ?",
            .preamble = "Сокровищница имеют МОНЕТЫ",
            .use = "... ОТКРОЙТЕ ЭТО И ЖДИТЕ УДАЧИ!",
            .open = "<color=#FF9600>ОТКРЫТОЕ СОКРОВИЩЕ</color>",
            .openQuestion = "<color=#FF9600>...ВЫ ХОТИТЕ ОТКРЫТЬ ЕГО СЕЙЧАС?</color>",
            .luckyChance = "<color=#ff3000>X3</color>СЧАСТЛИВЫЙ",
            .luckyPromise = "<color=#FF9600>ВЫ ОТКРЫТЫ 3 Сундука с сокровищами</color>",
            .videoQuestion = "<color=#FF9600>...СМОТРЕТЬ ВИДЕО ПРОДОЛЖИТЬ!</color>",
            .back = "<color=#ff3000>НАЗАД</color>",
            .openAtOnce = "<color=#FF9600>ОТКРЫТОЕ СОКРОВИЩЕ</color>",
            .openAtOnceQuestion = "<color=#FF9600>...ВЫ ХОТИТЕ ОТКРЫТЬ ЕГО СЕЙЧАС?</color>",
            .close = "БЛИЗКО",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationFreeSpinRussian);

}  // namespace crumple
