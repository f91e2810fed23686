/*
 * Provides the Chinese text of the golden key conversation, handed from Create to tree as a Lines
 * value and returned as a Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMapChinese final : public KeyConversation {
    Chain Create() override {
        // preamble, playAside and playAtOnceAside are not set and so keep the defaults of Lines.
        const Lines lines{
            .greeting = "您已经接好 <color=#FF9600>金钥匙</color>!",
            .howToUse = "如何使用它？",
            .use = "...用于免费解锁地图",
            .play = "玩免费地图",
            .playQuestion = "<color=#FF9600>...点击继续播放免费地图</color>",
            .back = "背部",
            .close = "<color=#ff3000>密切</color>",
            .playAtOnce = "玩免费地图",
            .playAtOnceQuestion = "<color=#FF9600>...点击继续播放免费地图</color>",
            .closeAtOnce = "密切",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMapChinese);

}  // namespace crumple
