/*
 * Provides the English text of the discount coupon conversation. Create fills a Lines value and
 * returns the Chain that tree builds from it.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscount final : public CouponConversation {
    Chain Create() override {
        // The AtOnce entries are not plain copies: the button texts match, but the aside and the
        // question differ from the doubleIt ones, so edit each pair with care.
        const Lines lines{
            .greeting = "YOU HAVE JUST PICKED UP <color=#008500>50% OFF COUPON</color>!",
            .howToUse = "HOW TO USE IT?",
            .preamble = "THIS IS AWESOME ITEM..",
            .use = "...IT USED TO DISCOUNT COINS UNLOCK LEVELS!",
            .doubleIt = "DOUBLE IT",
            .doubleAside = "GOOD CHOICE...",
            .doubleQuestion = "<color=#008500>...YOU WANT TO DUPLICATE IT?</color>",
            .save = "SAVE IT",
            .doubleAtOnce = "DOUBLE IT",
            .doubleAtOnceAside = "GREAT!",
            .doubleAtOnceQuestion = "<color=#008500>...TAP CONTINUE TO DUPLICATE IT</color>",
            .saveAtOnce = "SAVE IT",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscount);

}  // namespace crumple
