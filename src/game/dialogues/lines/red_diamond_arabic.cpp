/*
 * Supplies the Arabic text of the red diamond's dialogue and passes it with kRed to the shared
 * tree, which returns the chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond3Arabic final : public DiamondConversation {
    Chain Create() override {
        // Arabic runs from right to left, so an editor may show tags and amounts in another order
        // than they are stored. Check the stored order of the characters when moving a tag.
        const Lines lines{
            .greeting = "لقد التقطت للتو <color=#FF0000>الماس احمر</color>!",
            .howToUse = "كيفية استخدامها؟",
            .worth = "...انه يستحق <color=#FFCE00>1500 عملة</color>!",
            .convert = "تحول إلى <color=#FFCE00>1500 عملة</color>",
            .convertQuestion = "<color=#FF0000>...تحول إلى 1500 عملة</color>",
            .doubleIt = "مزدوج <color=#FFCE00>3000 عملة</color>",
            .videoQuestion = "<color=#FF0000>... شاهد فيديو للمتابعة!</color>",
            .back = "<color=#ff3000>عودة</color>",
            .convertAtOnce = "تحول إلى <color=#FFCE00>1500 عملة</color>",
            .convertAtOnceQuestion = "<color=#FF0000>...تحول إلى1500 عملة</color>",
            .close = "أغلق",
        };
        return tree(kRed, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond3Arabic);

}  // namespace crumple
