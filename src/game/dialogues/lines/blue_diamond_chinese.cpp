/*
 * Gives the blue diamond's dialogue its Chinese lines, leaving the steps and actions to the shared
 * tree.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond2Chinese final : public DiamondConversation {
    Chain Create() override {
        // Designated initialisers must keep the order in which Lines declares its members; the
        // ones left out, preamble and convertAside, stay empty.
        const Lines lines{
            .greeting = "您已经接好 <color=#00A4EC>蓝钻</color>!",
            .howToUse = "如何使用它？",
            .worth = "...它是有价值的 <color=#FFCE00>1000枚硬币</color>!",
            .convert = "转换成 <color=#FFCE00>1000枚硬币</color>",
            .convertQuestion = "<color=#00A4EC>...转换成 1000枚硬币?</color>",
            .doubleIt = "双倍, 转换成 <color=#FFCE00>2000枚硬币</color>",
            .videoQuestion = "<color=#00A4EC>观看视频以继续！</color>",
            .back = "<color=#ff3000>背部</color>",
            .convertAtOnce = "转换成 <color=#FFCE00>1000枚硬币</color>",
            .convertAtOnceQuestion = "<color=#00A4EC>...转换成 1000枚硬币?</color>",
            .close = "密切",
        };
        // Lines is a local, but its views point at string literals, which last for the whole
        // program.
        return tree(kBlue, lines);
    }
};

CRUMPLE_COMPONENT(ConversationDiamond2Chinese);

}  // namespace crumple
