/*
 * Turns a touched coin into balance. The first touch by an untagged object or a head switches off
 * the coin's collider and starts its flight to the counter; the end of the flight stores the
 * coins, refreshes the display and deactivates the coin.
 */
#include "game/economy/coin_pickup.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/economy/coin_wallet.h"
#include "game/hazards/coin_popup.h"
#include "game/hazards/hit_effects.h"
#include "game/round/round_gui.h"
#include "game/shared/tags.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr int kWorth = 5;
constexpr int kSoundVariants = 2;

}  // namespace

CRUMPLE_COMPONENT(CoinController);

void CoinController::onCreated() {
    counter = findByTag("CoinsFinish");
}

void CoinController::onTriggerEnter(Collider& other) {
    const bool mayCollect = other.object().hasTag(Object::kUntagged) || other.object().hasTag(kHeadTag);
    // The exchange runs only for a toucher that may collect, so that others do not use the coin
    // up, and a second touch cannot pay again.
    if (!mayCollect || std::exchange(checkTrigger, true)) return;
    playAnySound(&FXSound::coinPickup, kSoundVariants);
    DustManager::Instance->playcoinEffect(object().position());
    // On its way to the counter it must not set off whatever it passes.
    object().get<Collider>().setEnabled(false);
    startRoutine(flyToCounter());
}

Routine CoinController::flyToCounter() {
    // The blend starts from the current position with a growing t, so the coin speeds up and
    // arrives after about one second of game time. A counter that disappears ends the flight
    // early, and the coin still pays.
    for (float t = 0; t < 1 && counter;) {
        co_await nextPhysicsStep();
        t += gameTime().delta();
        if (counter) object().setPosition(blend(object().position(), counter->position(), t));
    }
    CoinManager::add(kWorth);
    GUIManager::Instance->UpdateTextCoin();
    if (EffectAddCoin::Instance) EffectAddCoin::Instance->showCoin(kWorth);
    object().setActive(false);
}

}  // namespace crumple
