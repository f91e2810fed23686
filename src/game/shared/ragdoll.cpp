/*
 * Starts a jointed figure stiff and kinematic, then follows its flight. Creation gathers the
 * parts, and the launch sets the flags that the flight methods test. Trigger callbacks decide
 * whether it counts as airborne, and in the end zone they undo the loosened joint limits. The
 * flight methods are left for a derived class to call, which also has to show the countdown
 * digits.
 */
#include "game/shared/ragdoll.h"

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/hazards/traps/springs.h"
#include "game/shared/body_part.h"
#include "game/shared/launch_marker.h"
#include "game/shared/round_state.h"
#include "game/shared/tags.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr float kLimpInertia = 0.05f;
constexpr float kLimpSpeed = 10;
constexpr float kSecondsBetweenAirSounds = 1.5f;

// A flip counts just short of upright, and the next only once the body has been well away from there.
constexpr float kFlipAngle = 358;
constexpr float kFlipRearmFrom = 50;
constexpr float kFlipRearmTo = 300;

}  // namespace

void Ragdoll::setInertia(float value) {
    for (const auto& body : rg2dchils) body->setInertia(value);
}

void Ragdoll::setAllRgToJump() {
    for (const auto& part : collisionControl) part->_setAngleOnJump();
    // Cleared so that the end zone can give the normal limits back once after each loosening.
    changeLimit = false;
}

void Ragdoll::setAllToNormal() {
    for (const auto& part : collisionControl) part->_setAngleNormal();
}

void Ragdoll::loosen() {
    setInertia(kLimpInertia);
    setAllRgToJump();
}

void Ragdoll::showBoneALL() {
    // The exchange sets the flag and returns its old value, so a second call does nothing.
    if (std::exchange(isShowBoneall, true)) return;
    for (const auto& part : collisionControl) part->showBoneAll();
}

void Ragdoll::onCreated() {
    rg2d = object().get<Body>();
    // One loop fills both lists, which keeps a part and its body at the same index.
    for (BodyPart* part : object().findAllInChildren<BodyPart>()) {
        collisionControl.emplace_back(part);
        rg2dchils.emplace_back(part->object().get<Body>());
    }
    setKinematic(true);
    setInertia(kStiffInertia);
}

void Ragdoll::onTriggerEnter(Collider& other) {
    if (!BadLogic::playing || !other.object().tag().starts_with(kPadTagStem)) return;
    if (auto* pad = other.object().findInParents<BouncePad>()) pad->bounce();
}

void Ragdoll::onTriggerStay(Collider& other) {
    // A landing zeroes the sound interval but leaves `timerAir`, so the flight's total goes on
    // across several hops.
    if (other.object().hasTag(kPlatformTag) && BadLogic::playing) {
        isAir = false;
        countSec = 0;
    } else if (other.object().hasTag(kEndZoneTag) && !changeLimit) {
        setAllToNormal();
        changeLimit = true;
    }
}

void Ragdoll::onTriggerExit(Collider& other) {
    if (other.object().hasTag(kPlatformTag) && BadLogic::playing) isAir = true;
}

void Ragdoll::setKinematic(bool kinematic) {
    rg2d->setKinematic(kinematic);
    for (const auto& body : rg2dchils) body->setKinematic(kinematic);
}

void Ragdoll::applyLaunchForce() {
    // A ratio of 0.5 gives exactly `power`, and 1 gives twice that. The push acts at the marker's
    // position, so one placed off the centre of mass also spins the body.
    rg2d->addForceAt(directionI->Direction * (2 * power * ratio), directionI->object().position());
    timerAir = 0;
    // A standing figure's sensor is clear of the ground already, so it would never report leaving it.
    isAir = true;
    // `loosenAtSpeed` needs `jump` set and this flag clear, so each launch allows one more
    // loosening.
    setOnSidedown = false;
    jump = true;
}

RestWatch::State Ragdoll::watchRest() {
    using enum RestWatch::State;
    const RestWatch::State state = rest.advance(length(rg2d->velocity()), gameTime().delta());
    // While slowing, `dame` keeps its last value. Below speed 1 the timer runs down from 3: hits
    // stop counting after just over 0.5 s, and the watch ends after just over 3.4 s. Reaching
    // speed 1 before that refills the timer and makes hits count again.
    if (state != slowing) dame = state == moving;
    checking = state != over;
    if (const auto digit = rest.takeDigit()) showCountdown(*digit);
    return state;
}

void Ragdoll::playCountdownTick() {
    FXSound::THIS().silence();
    playSound(&FXSound::CountDown, 0);
}

void Ragdoll::loosenAtSpeed() {
    // A speed of exactly 10 is not enough yet.
    if (!jump || setOnSidedown || length(rg2d->velocity()) <= kLimpSpeed) return;
    setOnSidedown = true;
    loosen();
}

// At 359 degrees a flip counts and the latch closes. Wobbling between 359 and 10 adds nothing
// more; only an angle strictly between 50 and 300 opens the latch for the next.
void Ragdoll::countFlips() {
    const float angle = wrapAngle(object().rotation());
    if (angle > kFlipAngle && !addFlipTime) {
        angleMove += 1;
        addFlipTime = true;
    } else if (angle > kFlipRearmFrom && angle < kFlipRearmTo) {
        addFlipTime = false;
    }
}

void Ragdoll::countAirTime(bool audible) {
    if (!isAir) return;
    timerAir += gameTime().delta();
    countSec += gameTime().delta();
    // While inaudible, `countSec` keeps growing, so the sound is due as soon as it may be heard.
    if (countSec < kSecondsBetweenAirSounds || !BadLogic::playing || !audible) return;
    countSec = 0;
    FXSound& sounds = FXSound::THIS();
    if (!sounds.fxSound->isPlaying()) sounds.play(sounds.character().AirFlying);
}

}  // namespace crumple
