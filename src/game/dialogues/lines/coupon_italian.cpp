/*
 * Provides the Italian text of the discount coupon conversation. Create fills the Lines value and
 * returns the Chain that tree derives from it.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscountItalian final : public CouponConversation {
    Chain Create() override {
        // Double and save texts are each repeated under their AtOnce names, so a new wording has
        // to be entered twice.
        const Lines lines{
            .greeting = "AVETE APPENA PRESO IN MANO <color=#008500>SCONTO DEL 50%</color>!",
            .howToUse = "COME USARLO?",
            .use = "...SCONTO SU LIVELLI DI SBLOCCO",
            .doubleIt = "DOPPIA IT",
            .doubleQuestion = "<color=#008500>...CONTINUA A DUPLICARLO!</color>",
            .save = "SALVARLO",
            .doubleAtOnce = "DOPPIA IT",
            .doubleAtOnceQuestion = "<color=#008500>...CONTINUA A DUPLICARLO!</color>",
            .saveAtOnce = "SALVARLO",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscountItalian);

}  // namespace crumple
