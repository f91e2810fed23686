/*
 * Provides the Russian text of the discount coupon conversation, which tree receives from Create
 * as a Lines value and turns into a Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscountRussian final : public CouponConversation {
    Chain Create() override {
        // The closing tag in greeting comes before the exclamation mark, so the colour covers the
        // coupon's name and not the whole sentence.
        const Lines lines{
            .greeting = "ТЫ ПРОСТО ПОДБИРАЛ <color=#008500>СКИДКА 50%</color>!",
            .howToUse = "КАК ЭТО ИСПОЛЬЗОВАТЬ?",
            .use = "...СКИДКА НА УРОВНИ",
            .doubleIt = "Удвоить его",
            .doubleQuestion = "<color=#008500>...Нажмите, чтобы дублировать его!</color>",
            .save = "СОХРАНИ ЭТО",
            .doubleAtOnce = "Удвоить его",
            .doubleAtOnceQuestion = "<color=#008500>...Нажмите, чтобы дублировать его!</color>",
            .saveAtOnce = "СОХРАНИ ЭТО",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscountRussian);

}  // namespace crumple
