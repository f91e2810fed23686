/*
 * Provides the Portuguese text of the discount coupon conversation. Create wraps it in a Lines
 * value and returns the Chain made by tree.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscountPortugese final : public CouponConversation {
    Chain Create() override {
        // 008500 has green 133 and no red or blue, so the item name and both questions share one
        // dark green.
        const Lines lines{
            .greeting = "VOCÊ APENAS PEGOU <color=#008500>50% OFF COUPON</color>!",
            .howToUse = "COMO USÁ-LO?",
            .use = "...DESCONTO EM NÍVEIS!",
            .doubleIt = "DUPLO TI",
            .doubleQuestion = "<color=#008500>...CONTINUE PARA DUPLICAR!</color>",
            .save = "SALVAR",
            .doubleAtOnce = "DUPLO TI",
            .doubleAtOnceQuestion = "<color=#008500>...CONTINUE PARA DUPLICAR!</color>",
            .saveAtOnce = "SALVAR",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscountPortugese);

}  // namespace crumple
