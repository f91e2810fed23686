/*
 * Supplies the Chinese wording of the purple diamond's dialogue and hands it to the shared tree,
 * which gives back the chain to run. There is no branching here, only text.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/diamond_conversation.h"

namespace crumple {

class ConversationDiamond1Chinese final : public DiamondConversation {
    Chain Create() override {
        const Lines lines{
            .greeting = "您已经接好 <color=#CA8BFF>紫钻</color>!",
            .howToUse = "如何使用它？",
            .worth = "...它是有价值的 <color=#FFCE00>500枚硬币</color>!",
            .convert = "转换成 <color=#FFCE00>500枚硬币</color>",
            .convertQuestion = "<color=#CA8BFF>...转换成 500枚硬币?</color>",
            .doubleIt = "双倍, 转换成 <color=#FFCE00>1000枚硬币</color>",
            .videoQuestion = "<color=#CA8BFF>观看视频以继续！</color>",
            .back = "<color=#ff3000>背部</color>",
            .convertAtOnce = "转换成 <color=#FFCE00>500枚硬币</color>",
            .convertAtOnceQuestion = "<color=#CA8BFF>...转换成 500枚硬币?</color>",
            .close = "密切",
        };
        return tree(kPurple, lines);
    }
};

// PlayerDialogue finds this class by name, as "ConversationDiamond1" followed by "Chinese", so
// renaming it would make the search fall through to another class.
CRUMPLE_COMPONENT(ConversationDiamond1Chinese);

}  // namespace crumple
