/*
 * Provides the Arabic text of the purple diamond conversation. Create passes kPurple and a filled
 * Lines value to tree and returns the resulting Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond1Arabic final : public DiamondConversation {
    Chain Create() override {
        // The amounts are typed into the strings: 500 coins for converting, and 500 x 2 = 1000 in
        // doubleIt. If the worth changes, each string that quotes an amount must change too.
        const Lines lines{
            .greeting = "لقد التقطت للتو <color=#CA8BFF>الماس الأرجواني</color>!",
            .howToUse = "كيفية استخدامها؟",
            .worth = "...انه يستحق <color=#FFCE00>500 عملة</color>!",
            .convert = "تحول إلى <color=#FFCE00>500 عملة</color>",
            .convertQuestion = "<color=#CA8BFF>...تحول إلى 500 عملة</color>",
            .doubleIt = "مزدوج <color=#FFCE00>1000 عملة</color>",
            .videoQuestion = "<color=#CA8BFF>... شاهد فيديو للمتابعة!</color>",
            .back = "<color=#ff3000>عودة</color>",
            .convertAtOnce = "تحول إلى <color=#FFCE00>500 عملة</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...تحول إلى500 عملة</color>",
            .close = "أغلق",
        };
        return tree(kPurple, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond1Arabic);

}  // namespace crumple
