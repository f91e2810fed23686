/*
 * Supplies the Japanese text of the red diamond's dialogue, which the shared tree turns into the
 * chain that Create returns.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond3Japanese final : public DiamondConversation {
    Chain Create() override {
        // No preamble, aside or pauses are given here, so those fields keep the defaults of Lines.
        // To add one, place it where Lines declares it, since designators must keep that order.
        const Lines lines{
            .greeting = "集めます <color=#FF0000>レッドダイヤモンド</color>!",
            .howToUse = "それの使い方？",
            .worth = "...それは価値 <color=#FFCE00>1500コイン</color>!",
            .convert = "変換 <color=#FFCE00>1500コイン</color>",
            .convertQuestion = "<color=#FF0000>...変換 1500コイン?</color>",
            .doubleIt = "ダブルイット, 変換 <color=#FFCE00>3000コイン</color>",
            .videoQuestion = "<color=#FF0000>ビデオを見る！</color>",
            .back = "<color=#ff3000>バック</color>",
            .convertAtOnce = "変換 <color=#FFCE00>1500コイン</color>",
            .convertAtOnceQuestion = "<color=#FF0000>...変換 1500コイン?</color>",
            .close = "閉じる",
        };
        return tree(kRed, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond3Japanese);

}  // namespace crumple
