/*
 * Provides the Japanese text of the discount coupon conversation, with tree turning the Lines
 * value filled in Create into a Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscountJapanese final : public CouponConversation {
    Chain Create() override {
        // Without preamble, doubleAside and doubleAtOnceAside, those members keep the defaults of
        // Lines.
        const Lines lines{
            .greeting = "集めます <color=#008500>クーポンが50％オフ</color>!",
            .howToUse = "それの使い方？",
            .use = "...ロック解除レベルの割引",
            .doubleIt = "ダブルイット",
            .doubleQuestion = "<color=#008500>...引き続きそれを複製してください！</color>",
            .save = "それを保存",
            .doubleAtOnce = "ダブルイット",
            .doubleAtOnceQuestion = "<color=#008500>...引き続きそれを複製してください！</color>",
            .saveAtOnce = "それを保存",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscountJapanese);

}  // namespace crumple
