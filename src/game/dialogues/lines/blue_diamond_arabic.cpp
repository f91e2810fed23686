/*
 * Gives the blue diamond's dialogue its Arabic lines, which Create hands to the shared tree
 * together with kBlue.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond2Arabic final : public DiamondConversation {
    Chain Create() override {
        // With preamble and convertAside left out, the how-to branch goes from its typing sound to
        // worth, and convert goes straight to its question.
        const Lines lines{
            .greeting = "لقد التقطت للتو <color=#00A4EC>الماس الأزرق</color>!",
            .howToUse = "كيفية استخدامها؟",
            .worth = "...انه يستحق <color=#FFCE00>1000 عملة</color>!",
            .convert = "تحول إلى <color=#FFCE00>1000 عملة</color>",
            .convertQuestion = "<color=#00A4EC>...تحول إلى 1000 عملة</color>",
            .doubleIt = "مزدوج <color=#FFCE00>2000 عملة</color>",
            .videoQuestion = "<color=#00A4EC>... شاهد فيديو للمتابعة!</color>",
            .back = "<color=#ff3000>عودة</color>",
            .convertAtOnce = "تحول إلى <color=#FFCE00>1000 عملة</color>",
            .convertAtOnceQuestion = "<color=#00A4EC>...تحول إلى1000 عملة</color>",
            .close = "أغلق",
        };
        // The amounts in the lines are plain text: a change to kBlue's 1000 coins needs the same
        // change above.
        return tree(kBlue, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond2Arabic);

}  // namespace crumple
