/*
 * Provides the Arabic text of the discount coupon conversation: Create fills a Lines value and
 * tree turns it into the returned Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscountArabic final : public CouponConversation {
    Chain Create() override {
        // Arabic runs right to left around left-to-right tags, so an editor may show the parts in
        // another order than they are stored.
        const Lines lines{
            .greeting = "لقد التقطت للتو <color=#008500>قسيمة خصم 50٪</color>!",
            .howToUse = "كيفية استخدامها؟",
            .use = "...خصم المبلغ في الخرائط",
            .doubleIt = "مزدوج",
            .doubleQuestion = "<color=#008500>... انقر على متابعة مضاعفة!</color>",
            .save = "حفظ",
            .doubleAtOnce = "مزدوج",
            .doubleAtOnceQuestion = "<color=#008500>... انقر على متابعة مضاعفة!</color>",
            .saveAtOnce = "حفظ",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscountArabic);

}  // namespace crumple
