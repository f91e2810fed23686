/*
 * Provides the Chinese text of the discount coupon conversation, which Create gathers in a Lines
 * value and tree turns into a Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscountChinese final : public CouponConversation {
    Chain Create() override {
        // preamble and both asides are left unset and take the defaults of Lines.
        const Lines lines{
            .greeting = "您已经接好 <color=#008500>优惠券50％</color>!",
            .howToUse = "如何使用它？",
            .use = "...折扣水平!",
            .doubleIt = "双倍",
            .doubleQuestion = "<color=#008500>...继续加倍！</color>",
            .save = "保存",
            .doubleAtOnce = "双倍",
            .doubleAtOnceQuestion = "<color=#008500>...继续加倍！</color>",
            .saveAtOnce = "保存",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscountChinese);

}  // namespace crumple
