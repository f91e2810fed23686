/*
 * Switches objects, sprites and animations on or off, either when content calls an action or after
 * a fixed time. The two timed components share one routine, which they start each time they are
 * enabled, with their own duration and object. The others keep no state and act at once.
 */
#include "game/hazards/small_effects.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace crumple {
namespace {

constexpr float kEffectSeconds = 3;
constexpr float kSmokeSeconds = 1;

// The reference is taken by value because a coroutine outlives the call that starts it. The object
// may be gone when the wait ends, so it is tested again. Real seconds keep the wait independent of
// slow motion and pauses.
Routine switchOffAfter(float duration, Ref<Object> object) {
    co_await realSeconds(duration);
    if (object) object->setActive(false);
}

}  // namespace

CRUMPLE_COMPONENT(DisableGameObject);
CRUMPLE_COMPONENT(AutoDisableObject);
CRUMPLE_COMPONENT(SmokeSteamManager);
CRUMPLE_COMPONENT(Fire);
CRUMPLE_COMPONENT(FireworkScript);

void DisableGameObject::describe(Schema<DisableGameObject>& schema) {
    schema.action("ADisableGameObject", &DisableGameObject::ADisableGameObject);
}

void DisableGameObject::ADisableGameObject() {
    object().setActive(false);
}

void DisableGameObject::onEnabled() {
    startRoutine(switchOffAfter(kEffectSeconds, object()));
}

void AutoDisableObject::describe(Schema<AutoDisableObject>& schema) {
    schema.action("disableGameObjectParent", &AutoDisableObject::disableGameObjectParent);
}

void AutoDisableObject::disableGameObjectParent() {
    // An object at the top of the hierarchy has no parent, and the call then does nothing.
    if (Object* parent = object().parent()) parent->setActive(false);
}

void SmokeSteamManager::describe(Schema<SmokeSteamManager>& schema) {
    schema.field("parS", &SmokeSteamManager::parS).required();
}

void SmokeSteamManager::onEnabled() {
    // The object that goes off is the one that holds parS, which need not be the one that holds
    // this component.
    startRoutine(switchOffAfter(kSmokeSeconds, parS->object()));
}

void Fire::describe(Schema<Fire>& schema) {
    // FireEffectOff sends this trigger, so the name has to stay the same in both places.
    schema.field("fire", &Fire::fire).required().check(hasTriggers({"Off"}));
    schema.action("FireEffectOff", &Fire::FireEffectOff);
}

void Fire::FireEffectOff() {
    fire->setTrigger("Off");
}

void FireworkScript::describe(Schema<FireworkScript>& schema) {
    schema.field("spr", &FireworkScript::spr).required();
    schema.action("_Play", &FireworkScript::_Play);
    schema.action("resetGO", &FireworkScript::resetGO);
}

void FireworkScript::_Play() {
    // Only the sprite is switched, not its object, so whatever else sits on that object carries
    // on.
    spr->setEnabled(true);
}

void FireworkScript::resetGO() {
    spr->setEnabled(false);
}

}  // namespace crumple
