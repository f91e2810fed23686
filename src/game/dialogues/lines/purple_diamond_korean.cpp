/*
 * Supplies the Korean text of the purple diamond's dialogue and returns the chain that the shared
 * tree makes of it.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond1Korean final : public DiamondConversation {
    Chain Create() override {
        // The wording for converting stands twice, in convert and in convertAtOnce, each with its
        // own question. They are separate fields, so a new wording has to be entered in both.
        const Lines lines{
            .greeting = "당신은 단지 픽업했다 <color=#CA8BFF>퍼플 다이아몬드</color>!",
            .howToUse = "사용 방법?",
            .worth = "... 그것의 가치 <color=#FFCE00>500 코인</color>!",
            .convert = "로 변환 <color=#FFCE00>500 코인</color>",
            .convertQuestion = "<color=#CA8BFF>...로 변환 500 코인?</color>",
            .doubleIt = "더블,  로 변환 <color=#FFCE00>1000 코인</color>",
            .videoQuestion = "<color=#CA8BFF>... 계속 비디오를 시청하십시오!</color>",
            .back = "<color=#ff3000>백</color>",
            .convertAtOnce = "로 변환 <color=#FFCE00>500 코인</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...로 변환 500 코인?</color>",
            .close = "닫기",
        };
        return tree(kPurple, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond1Korean);

}  // namespace crumple
