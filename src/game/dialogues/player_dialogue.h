#pragma once

#include <string>

#include "engine/scene/object.h"

namespace crumple {

class DialogueBox;
class DialogueScript;

/// Shows the special item that was picked up in a round and opens its dialogue, in the player's language.
class PlayerDialogue final : public Component {
public:
    static void describe(Schema<PlayerDialogue>& schema);
    static inline Ref<PlayerDialogue> Instance;

    void Diamond1() { open(*Diamond1Obj, "ConversationDiamond1"); }
    void Diamond2() { open(*Diamond2Obj, "ConversationDiamond2"); }
    void Diamond3() { open(*Diamond3Obj, "ConversationDiamond3"); }
    void Discount() { open(*DiscountObj, "ConversationDiscount"); }
    void FreeSpin() { open(*FreeSpinObj, "ConversationFreeSpin"); }
    void UnlockMap() { open(*UnlockMapObj, "ConversationUnlockMap"); }
    void CoinParticle();

private:
    void onCreated() override;

    void open(Object& item, const std::string& family);
    /// Starts the registered script or, if none can run, gives the end panel back.
    void DKMM();
    void putItemAway();

    Ref<Object> Diamond1Obj;
    Ref<Object> Diamond2Obj;
    Ref<Object> Diamond3Obj;
    Ref<Object> DiscountObj;
    Ref<Object> FreeSpinObj;
    Ref<Object> UnlockMapObj;
    Ref<Object> Coins;
    Ref<DialogueBox> box;

    Ref<Object> shownItem;  ///< From the opening to the end of its dialogue.
    Ref<DialogueScript> script;
};

}  // namespace crumple
