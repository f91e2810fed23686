/*
 * Supplies the Chinese wording of a treasure chest conversation: Create fills one Lines value and
 * returns the Chain that tree builds from it, so the class has no state or branching of its own.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpinChineses final : public ChestConversation {
    Chain Create() override {
        // openAside and openAtOnceAside are not set, so they take whatever default Lines gives
        // them.
        const Lines lines{
            .greeting = "您已经接好 <color=#FF9600>百宝箱</color>!",
            .howToUse = "如何使用它？",
            .preamble = "宝藏胸部包括硬币",
            .use = "...打开它，等待运气！",
            .open = "<color=#FF9600>公开宝藏</color>",
            .openQuestion = "<color=#FF9600>...您现在要打开吗？</color>",
            .luckyChance = "<color=#ff3000>X3</color>机缘",
            .luckyPromise = "<color=#FF9600>您将被打开3宝藏胸</color>",
            .videoQuestion = "<color=#FF9600>...观看视频以继续！</color>",
            .back = "<color=#ff3000>背部</color>",
            .openAtOnce = "<color=#FF9600>公开宝藏</color>",
            .openAtOnceQuestion = "<color=#FF9600>...您现在要打开吗？</color>",
            .close = "密切",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationFreeSpinChineses);

}  // namespace crumple
