/*
 * Gives the treasure chest's dialogue its Arabic lines, which the shared tree turns into the open,
 * lucky chance and close branches.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpinArabic final : public ChestConversation {
    Chain Create() override {
        // openAside and openAtOnceAside are left out, so both open options go from the typing
        // sound to their question. The lucky chance doesn't use an aside: it writes luckyPromise
        // and then videoQuestion, each with a pause of 0.2.
        const Lines lines{
            .greeting = "لقد التقطت للتو <color=#FF9600>صندوق كنز</color>!",
            .howToUse = "كيفية استخدامها؟",
            .preamble = "الكنز تحتوي على القطع النقدية",
            .use = "... عملات مفتوحة وتلقي",
            .open = "<color=#FF9600>فتح الكنز</color>",
            .openQuestion = "<color=#FF9600>... تريد فتحه الآن؟</color>",
            .luckyChance = "<color=#ff3000>X3</color>فرصة الحظ",
            .luckyPromise = "<color=#FF9600>سيتم فتح 3 كنز</color>",
            .videoQuestion = "<color=#FF9600>... شاهد فيديو للمتابعة!</color>",
            .back = "<color=#ff3000>عودة</color>",
            .openAtOnce = "<color=#FF9600>فتح الكنز</color>",
            .openAtOnceQuestion = "<color=#FF9600>... تريد فتحه الآن؟</color>",
            .close = "أغلق",
        };
        // The three chests are promised in text only; the branch itself raises
        // isWatchVideoFreeOpen.
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationFreeSpinArabic);

}  // namespace crumple
