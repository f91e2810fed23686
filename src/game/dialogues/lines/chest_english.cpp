/*
 * Gives the treasure chest conversation its English wording. Create gathers the text into one
 * Lines value and returns the Chain that tree makes from it; the class keeps no fields and decides
 * nothing about the flow.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpin final : public ChestConversation {
    Chain Create() override {
        // Designated initializers must follow the order in which Lines declares its members, so a
        // new entry goes at its declared place, not where it reads best in the talk.
        const Lines lines{
            .greeting = "YOU HAVE JUST PICKED UP <color=#FF9600>TREASURE CHEST</color>!",
            .howToUse = "HOW TO USE IT?",
            .preamble = "TREASURE CHEST CONTAINING COINS",
            .use = "...OPEN IT AND WAIT FOR YOUR LUCK",
            .open = "<color=#FF9600>OPEN TREASURE CHEST</color>",
            .openAside = "SHHH...",
            .openQuestion = "<color=#FF9600>...YOU WANT TO OPEN IT NOW?</color>",
            .luckyChance = "<color=#ff3000>X3</color> LUCKY CHANCE",
            .luckyPromise = "<color=#FF9600>YOU WILL BE OPENED 3 TREASURE CHEST</color>",
            .videoQuestion = "<color=#FF9600>...WATCH A VIDEO TO CONTINUE</color>",
            .back = "<color=#ff3000>BACK</color>",
            .openAtOnce = "<color=#FF9600>OPEN TREASURE CHEST</color>",
            .openAtOnceAside = "SHHH...",
            .openAtOnceQuestion = "<color=#FF9600>...YOU WANT TO OPEN IT NOW?</color>",
            .close = "CLOSE",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationFreeSpin);

}  // namespace crumple
