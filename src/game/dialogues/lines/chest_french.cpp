/*
 * Provides the French text of the treasure chest conversation. Create names each piece of text by
 * its role in a Lines value, and tree turns that value into the Chain handed back to the caller.
 */
#include "engine/scene/schema.h"
#include "game/dialogues/chest_conversation.h"

namespace crumple {

class ConversationFreeSpinFrench final : public ChestConversation {
    Chain Create() override {
        // open and openAtOnce hold the same text, and so do their two questions, so a change of
        // wording has to be made in both places.
        const Lines lines{
            .greeting = "VOUS VENEZ RAMASSÉ <color=#FF9600>COFFRE AU TRÉSOR</color>!",
            .howToUse = "COMMENT L'UTILISER?",
            .preamble = "COFFRE AU TRÉSOR CONTENANT DES MONNAIES",
            .use = "OUVREZ-LE ET ATTENDEZ UNE BONNE CHANCE!",
            .open = "<color=#FF9600>COFFRE OUVERT AU TRÉSOR</color>",
            .openQuestion = "<color=#FF9600>...VOUS VOULEZ L'OUVRIR MAINTENANT?</color>",
            .luckyChance = "<color=#ff3000>X3</color>CHANCEUX",
            .luckyPromise = "<color=#FF9600>VOUS SEREZ OUVERT 3 COFFRE DE TRÉSOR</color>",
            .videoQuestion = "<color=#FF9600>...REGARDEZ UNE VIDÉO POUR CONTINUER!</color>",
            .back = "<color=#ff3000>DOS</color>",
            .openAtOnce = "<color=#FF9600>COFFRE OUVERT AU TRÉSOR</color>",
            .openAtOnceQuestion = "<color=#FF9600>...VOUS VOULEZ L'OUVRIR MAINTENANT?</color>",
            .close = "PROCHE",
        };
        // lines ends with this call, but the string literals it was filled from last for the whole
        // program.
        return tree(lines);
    }
};

CRUMPLE_COMPONENT(ConversationFreeSpinFrench);

}  // namespace crumple
