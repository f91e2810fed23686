/*
 * Runs a vehicle from its resting state through the drive to the loss of its rider. onCreated
 * freezes the body, lets the rider hold on and prepares the motors; _MoveVehicles then releases
 * the body and starts them. update watches a line through the seat, and once no figure crosses it,
 * leaveSeat loosens the rider for good. Whether figures and vehicles collide is a setting for
 * their whole layers, mirrored in ignore_ and changed as the rider leaves.
 */
#include "game/round/vehicle.h"

#include "engine/physics/collision.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "game/hazards/hit_effects.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"
#include "game/round/vehicle_parts.h"
#include "game/shared/tags.h"

namespace crumple {
namespace {

/// In effect any charge at all keeps the motors running for the whole round.
constexpr float kMotorSecondsAtFullCharge = 11000;
constexpr float kMotorTorque = 10000;
constexpr float kSecondsBetweenDust = 2;

}  // namespace

CRUMPLE_COMPONENT(VehiclesMovement);

void VehiclesMovement::describe(Schema<VehiclesMovement>& schema) {
    using Self = VehiclesMovement;
    schema.field("rg2d", &Self::rg2d).required();
    schema.field("wheelJonit2D", &Self::wheelJonit2D).atLeast(1);
    schema.field("wheelScripts", &Self::wheelScripts);
    schema.field("speedMotor", &Self::speedMotor).required();
    schema.field("from_", &Self::from_).required();
    schema.field("_to", &Self::_to).required();
    schema.field("directionEject", &Self::directionEject).required();
    schema.field("isChair", &Self::isChair);
    schema.field("ShopcartContact", &Self::ShopcartContact);
    schema.field("intro", &Self::intro);
    // takeRiderHands dereferences ShopcartContact for a chair, so a chair without one is refused
    // here.
    schema.check([](const Self& vehicle) {
        return vehicle.isChair && !vehicle.ShopcartContact ? "a chair needs a ShopcartContact" : "";
    });
}

void VehiclesMovement::_MoveVehicles(float ratioDuration) {
    // The check lets a vehicle start in a scene that has no GUIManager.
    if (GUIManager::Instance) GUIManager::Instance->showButtonEject();
    rg2d->setKinematic(false);
    playerMovenent->StartWithVehicles();
    startRoutine(runMotors(kMotorSecondsAtFullCharge * ratioDuration));
}

void VehiclesMovement::_Eject() {
    // The hands let go before the push. rgTemp is null for a rider that never took hold.
    if (rgTemp) rgTemp->letGo();
    // The push points from the first marker to the second, and its length is the distance between
    // them.
    playerMovenent->_Eject(directionEject[1]->position() - directionEject[0]->position());
}

float VehiclesMovement::CountBreakVehicles() {
    for (const auto& part : wheelScripts) {
        if (part && part->checkVehibreak()) countBreak += 1;
    }
    return countBreak;
}

void VehiclesMovement::ChangeCameraNow() {
    if (!intro) PlayerControlManager::Instance->addTargetToCamera(playerMovenent->object());
}

void VehiclesMovement::RemoveOb() {
    // The rider and the broken parts stay its children, however far they have flown.
    object().destroy();
}

void VehiclesMovement::ignore_Collision(bool ignore) {
    physics().ignoreLayers(maskPlayer, maskVehicles, ignore);
    ignore_ = ignore;
}

// The layers have to be looked up before ignore_Collision uses them, and the rider has to be the
// first child. The body stays kinematic until _MoveVehicles.
void VehiclesMovement::onCreated() {
    maskPlayer = Layer::named("Player");
    maskVehicles = Layer::named("VEHICLES");
    figures = LayerMask::of({"Player"});
    ignore_Collision(true);
    playerMovenent = object().child(0).get<PlayerMovement>();
    if (playerMovenent->contactRg) takeRiderHands();
    rg2d->setKinematic(true);
    for (const auto& wheel : wheelJonit2D) wheel->setMotor(speedMotor, kMotorTorque);
    switchMotors(false);
}

void VehiclesMovement::update() {
    // playerExit never goes back to false here, so leaveSeat runs once, even if a figure crosses
    // the line again.
    if (!playerExit && !physics().linecast(from_->position(), _to->position(), figures)) leaveSeat();
    // After the exit the layers collide until a figure first touches the body. That touch turns
    // collisions off again and sets ignore_, which ends this check.
    if (playerExit && !ignore_) ignore_Collision(rg2d->isTouching(figures));
}

void VehiclesMovement::onCollisionEnter(const Collision& collision) {
    if (!showdust && collision.other.object().hasTag(kPlatformTag)) startRoutine(raiseDust(collision.point));
}

void VehiclesMovement::takeRiderHands() {
    rgTemp = playerMovenent->object().find<RigidbodyContact>();
    // A chair's rider holds on to the ShopcartContact, any other rider to the vehicle's own body.
    if (rgTemp) rgTemp->hold(isChair ? *ShopcartContact : *rg2d);
}

void VehiclesMovement::leaveSeat() {
    playerExit = true;
    ignore_Collision(false);
    if (!intro) GUIManager::Instance->hideButtonEject();
    playerMovenent->loosen();
}

void VehiclesMovement::switchMotors(bool on) {
    for (const auto& wheel : wheelJonit2D) {
        // Skips joints that no longer exist, since this also runs long after the start.
        if (wheel) wheel->setMotorEnabled(on);
    }
}

Routine VehiclesMovement::runMotors(float duration) {
    switchMotors(true);
    // Real time, so slow motion does not stretch the charge. A ratio of 0.01 gives 110 seconds.
    co_await realSeconds(duration);
    switchMotors(false);
}

Routine VehiclesMovement::raiseDust(Vec2 point) {
    DustManager::Instance->play(point);
    // Blocks further dust for two seconds, so a vehicle that bounces along a platform does not
    // raise it at every contact.
    showdust = true;
    co_await seconds(kSecondsBetweenDust);
    showdust = false;
}

}  // namespace crumple
