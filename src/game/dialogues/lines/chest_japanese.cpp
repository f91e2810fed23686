/*
 * Provides the Japanese text of the treasure chest conversation: Create fills a Lines value, and
 * tree turns it into the Chain that is returned.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpinJapanese final : public ChestConversation {
    Chain Create() override {
        // The Japanese text sits in ordinary string literals, so the file must be saved in the
        // encoding the compiler expects, or the bytes that reach the dialogue change.
        const Lines lines{
            .greeting = "集めます <color=#FF9600>宝の胸</color>!",
            .howToUse = "それの使い方？",
            .preamble = "宝箱に含まれるコイン",
            .use = "...それを開いて、あなたの幸運を待ってください！",
            .open = "<color=#FF9600>宝物を開く</color>",
            .openQuestion = "<color=#FF9600>...今すぐ開きたいですか？</color>",
            .luckyChance = "<color=#ff3000>X3</color>幸運な",
            .luckyPromise = "<color=#FF9600>あなたは3つの宝の胸が開かれます</color>",
            .videoQuestion = "<color=#FF9600>...ビデオを見る！</color>",
            .back = "<color=#ff3000>バック</color>",
            .openAtOnce = "<color=#FF9600>宝物を開く</color>",
            .openAtOnceQuestion = "<color=#FF9600>...今すぐ開きたいですか？</color>",
            .close = "閉じる",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationFreeSpinJapanese);

}  // namespace crumple
