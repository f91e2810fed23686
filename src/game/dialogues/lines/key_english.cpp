/*
 * Provides the English text of the golden key conversation. Create fills a Lines value and returns
 * the Chain that tree makes from it.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMap final : public KeyConversation {
    Chain Create() override {
        // The play text and its question are the same in both routes, but the asides differ:
        // playAside is OKAY... and playAtOnceAside is GREAT!, so they cannot be merged.
        const Lines lines{
            .greeting = "YOU HAVE JUST PICKED UP <color=#FF9600>GOLDEN KEY</color>!",
            .howToUse = "HOW TO USE IT",
            .preamble = "YOU MAY NOT KNOW..",
            .use = "...IT'S USED TO UNLOCK A MAP FOR FREE",
            .play = "PLAY FREE MAP",
            .playAside = "OKAY...",
            .playQuestion = "<color=#FF9600>...TAP CONTINUE TO PLAY FREE MAP</color>",
            .back = "BACK",
            .close = "<color=#ff3000>CLOSE</color>",
            .playAtOnce = "PLAY FREE MAP",
            .playAtOnceAside = "GREAT!",
            .playAtOnceQuestion = "<color=#FF9600>...TAP CONTINUE TO PLAY FREE MAP</color>",
            .closeAtOnce = "CLOSE",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMap);

}  // namespace crumple
