/*
 * Provides the French text of the discount coupon conversation; Create supplies the wording and
 * tree decides how it becomes a Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscountFrench final : public CouponConversation {
    Chain Create() override {
        // The 50% is part of the greeting text. Changing it here alters what the player reads and
        // not a value held by this class.
        const Lines lines{
            .greeting = "VOUS VENEZ RAMASSÉ <color=#008500>COUPON DE 50%</color>!",
            .howToUse = "COMMENT L'UTILISER?",
            .use = "...RÉDUCTION SUR LES NIVEAUX!",
            .doubleIt = "DOUBLÉ",
            .doubleQuestion = "<color=#008500>...TAP CONTINUEZ DE DOUBLER!</color>",
            .save = "SAUVER",
            .doubleAtOnce = "DOUBLÉ",
            .doubleAtOnceQuestion = "<color=#008500>...TAP CONTINUEZ DE DOUBLER!</color>",
            .saveAtOnce = "SAUVER",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscountFrench);

}  // namespace crumple
