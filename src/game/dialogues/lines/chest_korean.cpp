/*
 * Provides the Korean text of the treasure chest conversation, with Create passing a filled Lines
 * value to tree and returning the resulting Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpinKorean final : public ChestConversation {
    Chain Create() override {
        // Members are set by name, so a string cannot slip into the wrong role unnoticed when
        // neighbours are edited, but the names must still appear in their declared order.
        const Lines lines{
            .greeting = "당신은 단지 픽업했다 <color=#FF9600>보물 상자</color>!",
            .howToUse = "사용 방법?",
            .preamble = "동전을 포함하는 보물 상자",
            .use = "...열리고받는 동전",
            .open = "<color=#FF9600>보물 상자 열기</color>",
            .openQuestion = "<color=#FF9600>...지금 열어야합니까?</color>",
            .luckyChance = "<color=#ff3000>X3</color>행운의 기회",
            .luckyPromise = "<color=#FF9600>당신은 3 보물 상자 열립니다</color>",
            .videoQuestion = "<color=#FF9600>...계속 비디오를 시청하십시오!</color>",
            .back = "<color=#ff3000>백</color>",
            .openAtOnce = "<color=#FF9600>보물 상자 열기</color>",
            .openAtOnceQuestion = "<color=#FF9600>...지금 열어야합니까?</color>",
            .close = "닫기",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationFreeSpinKorean);

}  // namespace crumple
