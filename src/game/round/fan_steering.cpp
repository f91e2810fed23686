/*
 * Steers a ragdoll in flight from the input that setHV stores. Each physics step turns the main
 * body, adds velocity and holds gravity low. Hitting a platform briefly restores normal gravity,
 * and the next step starts a short weightless spell.
 */
#include "game/round/fan_steering.h"

#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/schema.h"
#include "game/shared/tags.h"

namespace crumple {
namespace {

constexpr float kFlyingGravity = 0.1f;
constexpr float kWeightlessSeconds = 0.3f;
constexpr std::size_t kHeavyBodies = 2;
/// The direction in which the head of an unturned figure points.
constexpr float kHeadAngle = 90;

}  // namespace

CRUMPLE_COMPONENT(MovementScript);

void MovementScript::describe(Schema<MovementScript>& schema) {
    schema.field("moveSpeed", &MovementScript::moveSpeed).required();
    schema.field("smooth", &MovementScript::smooth).required();
}

void MovementScript::TurnOffScript() {
    // Left to run out, it would bring back the gravity of a flight.
    if (delayBlock) delayBlock->stop();
    delayBlock = nullptr;
    SetGravity(1);
    setEnabled(false);
}

void MovementScript::SetGravity(float value) {
    // A value of 0.1 gives the first two bodies 0.2 and the others 0.1.
    for (std::size_t i = 0; i < rigi2dAll.size(); ++i)
        rigi2dAll[i]->setGravityScale(i < kHeavyBodies ? 2 * value : value);
}

void MovementScript::onCreated() {
    Instance = this;
    rigi2d = object().get<Body>();
    for (Body* body : object().findAllInChildren<Body>()) rigi2dAll.emplace_back(body);
    // Stays off until TurnOnScript, so the ragdoll falls normally before a flight.
    setEnabled(false);
}

void MovementScript::physicsUpdate() {
    if (input.x != 0 && input.y != 0) turnTowardsInput();
    rigi2d->setVelocity(rigi2d->velocity() + input * moveSpeed);
    // Skipped while delayBlock is set, or it would overwrite the zero gravity of suspendGravity.
    if (!delayBlock) SetGravity(kFlyingGravity);
    if (std::exchange(blocked, false) && !delayBlock) delayBlock = startRoutine(suspendGravity());
}

void MovementScript::onCollisionEnter(const Collision& collision) {
    if (blocked || !collision.other.object().hasTag(kPlatformTag)) return;
    SetGravity(1);
    blocked = true;
}

void MovementScript::turnTowardsInput() {
    // A stick at (1, 1) points to 45 degrees, so the wanted rotation is 45 - 90 = -45.
    const float wanted = toDegrees(std::atan2(input.y, input.x)) - kHeadAngle;
    // A refused turn leaves distanceLate alone, so the next step still compares with the last turn
    // made.
    if (std::abs(wanted - distanceLate) >= smooth) return;
    rigi2d->moveRotation(wanted);
    distanceLate = wanted;
}

Routine MovementScript::suspendGravity() {
    SetGravity(0);
    co_await seconds(kWeightlessSeconds);
    SetGravity(kFlyingGravity);
}

}  // namespace crumple
