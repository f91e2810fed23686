/*
 * Gives the blue diamond's dialogue its Japanese lines through the shared tree.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond2Japanese final : public DiamondConversation {
    Chain Create() override {
        // The colour markup is part of each string, so a new translation has to carry it over. The
        // members left out, preamble and convertAside, are simply not written.
        const Lines lines{
            .greeting = "集めます <color=#00A4EC>ブルーダイヤモンド</color>!",
            .howToUse = "それの使い方？",
            .worth = "...それは価値 <color=#FFCE00>1000コイン</color>!",
            .convert = "変換 <color=#FFCE00>1000コイン</color>",
            .convertQuestion = "<color=#00A4EC>...変換 1000コイン?</color>",
            .doubleIt = "ダブルイット, 変換 <color=#FFCE00>2000コイン</color>",
            .videoQuestion = "<color=#00A4EC>ビデオを見る！</color>",
            .back = "<color=#ff3000>バック</color>",
            .convertAtOnce = "変換 <color=#FFCE00>1000コイン</color>",
            .convertAtOnceQuestion = "<color=#00A4EC>...変換 1000コイン?</color>",
            .close = "閉じる",
        };
        // The chain may use these texts after Create returns, since the literals behind the views
        // are never freed.
        return tree(kBlue, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond2Japanese);

}  // namespace crumple
