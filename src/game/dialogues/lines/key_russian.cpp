/*
 * Provides the Russian text of the golden key conversation. Create supplies the strings by role,
 * and tree turns them into the returned Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMapRussian final : public KeyConversation {
    Chain Create() override {
        // The question strings carry their own leading dots and colour tags, so a replacement has
        // to include both to look like the other lines.
        const Lines lines{
            .greeting = "ТЫ ПРОСТО ПОДБИРАЛ <color=#FF9600>ЗОЛОТОЙ КЛЮЧ</color>!",
            .howToUse = "КАК ЭТО ИСПОЛЬЗОВАТЬ?",
            .use = "...он используется, чтобы разблокировать бесплатный уровень",
            .play = "ИГРАТЬ БЕСПЛАТНО УРОВЕНЬ",
            .playQuestion = "<color=#FF9600>...Нажмите, чтобы играть на бесплатном уровне</color>",
            .back = "НАЗАД",
            .close = "<color=#ff3000>БЛИЗКО</color>",
            .playAtOnce = "ИГРАТЬ БЕСПЛАТНО УРОВЕНЬ",
            .playAtOnceQuestion = "<color=#FF9600>...Нажмите, чтобы играть на бесплатном уровне</color>",
            .closeAtOnce = "БЛИЗКО",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMapRussian);

}  // namespace crumple
