/*
 * Supplies the Chinese text of the red diamond's dialogue. The lines go with kRed into the shared
 * tree, which returns the finished chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond3Chinese final : public DiamondConversation {
    Chain Create() override {
        // The texts quote 1500 coins, and 3000 in doubleIt. These are literals, so they follow no
        // change of the reward made elsewhere.
        const Lines lines{
            .greeting = "您已经接好 <color=#FF0000>红钻</color>!",
            .howToUse = "如何使用它？",
            .worth = "...它是有价值的 <color=#FFCE00>1500枚硬币</color>!",
            .convert = "转换成 <color=#FFCE00>1500枚硬币</color>",
            .convertQuestion = "<color=#FF0000>...转换成 1500枚硬币?</color>",
            .doubleIt = "双倍, 转换成 <color=#FFCE00>3000枚硬币</color>",
            .videoQuestion = "<color=#FF0000>观看视频以继续！</color>",
            .back = "<color=#ff3000>背部</color>",
            .convertAtOnce = "转换成 <color=#FFCE00>1500枚硬币</color>",
            .convertAtOnceQuestion = "<color=#FF0000>...转换成 1500枚硬币?</color>",
            .close = "密切",
        };
        return tree(kRed, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond3Chinese);

}  // namespace crumple
