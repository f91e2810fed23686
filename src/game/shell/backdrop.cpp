/*
 * Picks one background index at creation and keeps it, so `ShowBG` later reveals that same
 * background.
 */
#include "game/shell/backdrop.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/shared/round_state.h"

namespace crumple {

CRUMPLE_COMPONENT(Backgroundrand);

void Backgroundrand::describe(Schema<Backgroundrand>& schema) {
    // At least one entry is needed, or the random range 0 to size - 1 would be empty.
    schema.field("listBG", &Backgroundrand::listBG).atLeast(1);
    schema.field("isCustomize", &Backgroundrand::isCustomize);
}

void Backgroundrand::ShowBG() {
    listBG[isBG]->setActive(true);
}

void Backgroundrand::onCreated() {
    if (!Instance) Instance = this;
    isBG = cosmeticChance().integer(0, static_cast<int>(listBG.size()) - 1);
    // Touches only the picked entry; the others stay as the scene has them.
    listBG[isBG]->setActive(!isCustomize || BadLogic::isPlayCustomize);
}

}  // namespace crumple
