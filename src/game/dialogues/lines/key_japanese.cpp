/*
 * Provides the Japanese text of the golden key conversation, with Create filling a Lines value and
 * tree returning the Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMapJapanese final : public KeyConversation {
    Chain Create() override {
        // The asides and preamble that ConversationUnlockMap sets are omitted here, leaving those
        // members at their defaults.
        const Lines lines{
            .greeting = "集めます <color=#FF9600>ゴールデンキー</color>!",
            .howToUse = "それの使い方？",
            .use = "...無料でマップのロックを解除するために使用されます",
            .play = "無料マップをプレイ",
            .playQuestion = "<color=#FF9600>...タップして無料マップをプレイ</color>",
            .back = "バック",
            .close = "<color=#ff3000>閉じる</color>",
            .playAtOnce = "無料マップをプレイ",
            .playAtOnceQuestion = "<color=#FF9600>...タップして無料マップをプレイ</color>",
            .closeAtOnce = "閉じる",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMapJapanese);

}  // namespace crumple
