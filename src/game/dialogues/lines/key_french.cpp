/*
 * Provides the French text of the golden key conversation. Create assigns each string to its role,
 * and tree builds the returned Chain.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/key_conversation.h"

namespace crumple {

class ConversationUnlockMapFrench final : public KeyConversation {
    Chain Create() override {
        // The play text and its question each occur twice, under the plain and the AtOnce name;
        // change both copies together or the two will read differently.
        const Lines lines{
            .greeting = "VOUS VENEZ RAMASSÉ <color=#FF9600>CLÉ</color>!",
            .howToUse = "COMMENT L'UTILISER?",
            .use = "...IL EST UTILISÉ POUR DÉBLOQUER LE NIVEAU GRATUIT",
            .play = "JOUEZ AU NIVEAU GRATUIT",
            .playQuestion = "<color=#FF9600>...TAP POUR JOUER AU NIVEAU GRATUIT</color>",
            .back = "DOS",
            .close = "<color=#ff3000>PROCHE</color>",
            .playAtOnce = "JOUEZ AU NIVEAU GRATUIT",
            .playAtOnceQuestion = "<color=#FF9600>...TAP POUR JOUER AU NIVEAU GRATUIT</color>",
            .closeAtOnce = "PROCHE",
        };
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationUnlockMapFrench);

}  // namespace crumple
