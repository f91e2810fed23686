/*
 * Deals rewards and blanks over the slots when the game is enabled, then lets the player open one
 * slot at a time. `PickGame` holds the number of picks left and the timing, and each slot runs its
 * own calls and has its pick paid. A reveal opens the slot, waits, collects, and waits again
 * before the next pick is accepted.
 */
#include "game/round/pick_game.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/round/item_keys.h"
#include "game/round/round_gui.h"
#include "services/preferences/preferences.h"

namespace crumple {

CRUMPLE_COMPONENT(PickReward);
CRUMPLE_COMPONENT(PickSlot);
CRUMPLE_COMPONENT(PickGame);

void PickReward::describe(Schema<PickReward>& schema) {
    schema.field("txtBonus", &PickReward::txtBonus).required();
    schema.field("_txtBonus", &PickReward::_txtBonus).required();
}

void PickReward::show(int coins) {
    _txtBonus->text = std::to_string(coins);
    txtBonus->setActive(true);
}

void PickReward::hide() {
    txtBonus->setActive(false);
}

void PickSlot::describe(Schema<PickSlot>& schema) {
    schema.field("button", &PickSlot::button).required();
    schema.field("reward", &PickSlot::reward).required();
    schema.field("onReset", &PickSlot::onReset);
    schema.field("onOpenFull", &PickSlot::onOpenFull);
    schema.field("onOpenEmpty", &PickSlot::onOpenEmpty);
}

void PickSlot::reset(bool full) {
    isReward = false;
    holdsReward = full;
    // `open()` switches the button off, so a slot that has been opened can't be clicked again
    // before the next reset.
    button->setEnabled(true);
    reward->hide();
    callAll(onReset, object());
}

void PickSlot::open() {
    button->setEnabled(false);
    callAll(holdsReward ? onOpenFull : onOpenEmpty, object());
    // Shared by all slots, so it describes the latest one opened. `collect()` runs for an empty
    // slot too.
    isReward = holdsReward && !onOpenFull.empty();
}

void PickSlot::collect() {
    GUIManager::Instance->ClickBonus();
    // Read after `ClickBonus()`, so the amount shown is the one that stands once the pick has been
    // counted.
    reward->show(GUIManager::bonuscoins);
}

void PickGame::describe(Schema<PickGame>& schema) {
    constexpr int kMostPicks = 3;
    schema.field("slots", &PickGame::slots).atLeast(kMostPicks);
    schema.field("emptySlots", &PickGame::emptySlots);
    schema.field("collectTime", &PickGame::collectTime);
    schema.field("newRoundTime", &PickGame::newRoundTime);
    schema.action("pick", &PickGame::pick);
}

void PickGame::pick(int slot) {
    // A click during a reveal is dropped and costs no pick.
    if (revealing || freePicks <= 0) return;
    --freePicks;
    startRoutine(reveal(slots.at(slot)));
}

void PickGame::onEnabled() {
    freePicks = preferences().getInt(kPicksKey);
    // A reveal cut off before its last line would leave this set, and `pick()` would then refuse
    // every slot.
    revealing = false;
    // Every choice of `emptySlots` among the slots is as likely as any other.
    int empties = emptySlots;
    int left = static_cast<int>(slots.size());
    for (const auto& slot : slots) {
        // With 3 slots and 1 empty, the first is empty with a chance of 1 in 3, the second, if the
        // first was not, 1 in 2, and the third, if neither was, for certain. Once `empties` is 0
        // the test can't succeed, as the draw is at least 1.
        const bool empty = chance().integer(1, left--) <= empties;
        if (empty) --empties;
        slot->reset(!empty);
    }
}

Routine PickGame::reveal(Ref<PickSlot> slot) {
    revealing = true;
    slot->open();
    co_await seconds(collectTime);
    slot->collect();
    co_await seconds(newRoundTime);
    revealing = false;
}

}  // namespace crumple
