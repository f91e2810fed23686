#include "game/round/magnet_pickup.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr float kFlightSeconds = 0.6f;
/// The share of the remaining way that it covers in one step grows to this.
constexpr float kStrongestPull = 3.0f / 7;

}  // namespace

CRUMPLE_COMPONENT(MoveItem);

void MoveItem::describe(Schema<MoveItem>& schema) {
    schema.action("StartMove", &MoveItem::StartMove);
}

void MoveItem::onTriggerEnter(Collider& other) {
    if (!other.object().hasTag("CircleMagnet") || std::exchange(isCollected, true)) return;
    playSound(&FXSound::MagnetEffect);
    startRoutine(StartMove());
}

Routine MoveItem::StartMove() {
    const Ref<Object> endCoinPositon = findByTag("CircleDes");
    // A coin that has been picked up switches its collider off, and has a flight of its own.
    const Ref<Collider> collider = object().get<Collider>();
    for (float flown = 0; flown < kFlightSeconds && endCoinPositon && collider->enabled();) {
        flown += gameTime().step();
        const float pull = kStrongestPull * flown / kFlightSeconds;
        object().setPosition(blend(object().position(), endCoinPositon->position(), pull));
        co_await nextPhysicsStep();
    }
}

}  // namespace crumple
