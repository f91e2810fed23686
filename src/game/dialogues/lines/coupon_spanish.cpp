/*
 * Provides the Spanish text of the discount coupon conversation. Create holds the wording, and
 * tree turns it into the Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscountSpanish final : public CouponConversation {
    Chain Create() override {
        const Lines lines{
            .greeting = "ACABAS DE RECOGER <color=#008500>CUPÓN DE 50% DE DESCUENTO</color>!",
            .howToUse = "¿CÓMO USARLO?",
            .use = "...DESCUENTO CANTIDAD EN MAPAS!",
            .doubleIt = "DOBLE",
            .doubleQuestion = "<color=#008500>... TOQUE CONTINUAR PARA DUPLICARLO!</color>",
            .save = "SALVAR",
            .doubleAtOnce = "DOBLE",
            .doubleAtOnceQuestion = "<color=#008500>... TOQUE CONTINUAR PARA DUPLICARLO!</color>",
            .saveAtOnce = "SALVAR",
        };
        // The local lines is gone once this returns; the literals it was filled from have static
        // storage and remain.
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscountSpanish);

}  // namespace crumple
