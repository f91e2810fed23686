/*
 * Provides the German text of the discount coupon conversation, passed by Create to tree as one
 * Lines value and returned as a Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscountGerman final : public CouponConversation {
    Chain Create() override {
        // Entries must stay in the order Lines declares them; C++ rejects designated initializers
        // that are out of order.
        const Lines lines{
            .greeting = "SIE HABEN GERADE ABGEHOLT <color=#008500>50% RABATT AUF GUTSCHEIN</color>!",
            .howToUse = "WIE BENUTZEN SIE ES?",
            .use = "...RABATTBETRAG IN STUFEN!",
            .doubleIt = "DOPPELT",
            .doubleQuestion = "<color=#008500>...TAP WEITER IT DUPLIZIEREN!</color>",
            .save = "SPEICHERN",
            .doubleAtOnce = "DOPPELT",
            .doubleAtOnceQuestion = "<color=#008500>...TAP WEITER IT DUPLIZIEREN!</color>",
            .saveAtOnce = "SPEICHERN",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscountGerman);

}  // namespace crumple
