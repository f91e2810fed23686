/*
 * Provides the Korean text of the discount coupon conversation; Create names the strings by role
 * and tree makes the Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/coupon_conversation.h"

namespace crumple {

class ConversationDiscountKorean final : public CouponConversation {
    Chain Create() override {
        // Keep the file's encoding when editing, since these plain literals carry the Korean text
        // as encoded bytes.
        const Lines lines{
            .greeting = "당신은 단지 픽업했다 <color=#008500>쿠폰 50 % 할인</color>!",
            .howToUse = "사용 방법?",
            .use = "...지도에서 할인 금액",
            .doubleIt = "더블",
            .doubleQuestion = "<color=#008500>...두 배로 계속하십시오!</color>",
            .save = "저장",
            .doubleAtOnce = "더블",
            .doubleAtOnceQuestion = "<color=#008500>...두 배로 계속하십시오!</color>",
            .saveAtOnce = "저장",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiscountKorean);

}  // namespace crumple
