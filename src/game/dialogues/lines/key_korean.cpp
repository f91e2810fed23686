/*
 * Provides the Korean text of the golden key conversation; tree builds the Chain from the Lines
 * value filled in Create.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMapKorean final : public KeyConversation {
    Chain Create() override {
        // Each string that opens a color tag also closes it, a pairing to keep when the text is
        // reworded.
        const Lines lines{
            .greeting = "당신은 단지 픽업했다 <color=#FF9600>황금 열쇠</color>!",
            .howToUse = "사용 방법?",
            .use = "...무료지도를 잠금 해제하는 데 사용됩니다",
            .play = "무료 레벨 플레이",
            .playQuestion = "<color=#FF9600>...무료 레벨을 플레이하기 위해 탭</color>",
            .back = "백",
            .close = "<color=#ff3000>닫기</color>",
            .playAtOnce = "무료 레벨 플레이",
            .playAtOnceQuestion = "<color=#FF9600>...무료 레벨을 플레이하기 위해 탭</color>",
            .closeAtOnce = "닫기",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMapKorean);

}  // namespace crumple
