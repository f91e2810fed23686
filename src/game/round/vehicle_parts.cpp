/*
 * Watches the joints of a vehicle's parts and holds the rider's hands to a body. A part finds out
 * by polling that its joint is gone, then marks itself as broken and sets off the gears, the
 * flying bits and the sound. The effects go through scene-wide instances, and a scene without them
 * just goes without the effect.
 */
#include "game/round/vehicle_parts.h"

#include "engine/physics/joints.h"
#include "engine/scene/schema.h"
#include "game/hazards/fixed_pool.h"
#include "game/round/vehicle_choice.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr int kBreakSounds = 3;

}  // namespace

CRUMPLE_COMPONENT(WheelScript);
CRUMPLE_COMPONENT(RigidbodyContact);
CRUMPLE_COMPONENT(GearEffectMan);

void WheelScript::describe(Schema<WheelScript>& schema) {
    schema.field("isWheel", &WheelScript::isWheel);
    schema.field("wheelJoint2D", &WheelScript::wheelJoint2D);
    schema.field("fixedJoint2D", &WheelScript::fixedJoint2D);
    schema.action("playClip", &WheelScript::playClip);
}

void WheelScript::playClip() {
    if (GearEffectMan::Instance) GearEffectMan::Instance->play(object().position());
}

void WheelScript::update() {
    // `isWheel` decides which joint counts, and the other is ignored. A part whose own joint is
    // not set reads as broken at its first update.
    if (isWheel ? bool(wheelJoint2D) : bool(fixedJoint2D)) return;
    breaked = true;
    // Turning itself off keeps the next update from announcing the same break again.
    setEnabled(false);
    playClip();
    if (VehiclesObjectPoolManager::Instance) VehiclesObjectPoolManager::Instance->ChoosePosition(object().position());
    if (BadLogic::playing) playAnySound(&FXSound::BreakVehicle, kBreakSounds);
}

void RigidbodyContact::describe(Schema<RigidbodyContact>& schema) {
    schema.field("fixedJoint2DARM", &RigidbodyContact::fixedJoint2DARM);
    schema.field("breakForceARM", &RigidbodyContact::breakForceARM).required().positive();
}

void RigidbodyContact::hold(Body& body) {
    for (const auto& hand : fixedJoint2DARM) hand->setConnected(&body);
}

void RigidbodyContact::letGo() {
    for (const auto& hand : fixedJoint2DARM) {
        // A hand's joint has a break force, so it may be gone by the time the rider lets go.
        if (!hand) continue;
        hand->setConnected(nullptr);
        hand->setEnabled(false);
    }
}

void RigidbodyContact::onCreated() {
    for (const auto& hand : fixedJoint2DARM) hand->setBreakForce(breakForceARM);
}

void GearEffectMan::describe(Schema<GearEffectMan>& schema) {
    schema.field("Ob", &GearEffectMan::Ob).required();
}

void GearEffectMan::play(Vec2 position) {
    Ob->_ChooseEffect(position);
}

}  // namespace crumple
