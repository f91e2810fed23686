/*
 * Provides the Arabic text of the golden key conversation: Create fills a Lines value and returns
 * the Chain that tree builds from it.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMapArabic final : public KeyConversation {
    Chain Create() override {
        // close is wrapped in a red tag while closeAtOnce is plain, so the two are not
        // interchangeable although the word is the same.
        const Lines lines{
            .greeting = "لقد التقطت للتو <color=#FF9600>مفتاح ذهبي</color>!",
            .howToUse = "كيفية استخدامها؟",
            .use = "... تستخدم لفتح خريطة مجانية",
            .play = "العب خريطة مجانية",
            .playQuestion = "<color=#FF9600>... انقر لتشغيل خريطة مجانية</color>",
            .back = "عودة",
            .close = "<color=#ff3000>أغلق</color>",
            .playAtOnce = "العب خريطة مجانية",
            .playAtOnceQuestion = "<color=#FF9600>... انقر لتشغيل خريطة مجانية</color>",
            .closeAtOnce = "أغلق",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMapArabic);

}  // namespace crumple
