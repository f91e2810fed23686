/*
 * Supplies the Japanese text of the purple diamond's dialogue, from the greeting to the closing
 * answer, and lets the shared tree arrange it.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond1Japanese final : public DiamondConversation {
    Chain Create() override {
        const Lines lines{
            .greeting = "集めます <color=#CA8BFF>パープルダイヤモンド</color>!",
            .howToUse = "それの使い方？",
            .worth = "...それは価値 <color=#FFCE00>500コイン</color>!",
            .convert = "変換 <color=#FFCE00>500コイン</color>",
            .convertQuestion = "<color=#CA8BFF>...変換 500コイン?</color>",
            .doubleIt = "ダブルイット, 変換 <color=#FFCE00>1000コイン</color>",
            .videoQuestion = "<color=#CA8BFF>ビデオを見る！</color>",
            .back = "<color=#ff3000>バック</color>",
            .convertAtOnce = "変換 <color=#FFCE00>500コイン</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...変換 500コイン?</color>",
            .close = "閉じる",
        };
        // The kind passed here has to agree with the text above, which names the purple diamond
        // and quotes 500 coins, or 1000 when doubled.
        return tree(kPurple, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond1Japanese);

}  // namespace crumple
