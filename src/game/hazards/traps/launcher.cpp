/*
 * Finds the head, turns the launcher towards it and turns a body part's entry into a shot.
 * Enabling starts the arming wait, which ends in load(); from then on update() fires and aims
 * while the round plays. The trigger handlers only set flags, and a subclass does the firing in
 * shoot().
 */
#include "game/hazards/traps/launcher.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/shared/round_state.h"
#include "game/shared/tags.h"

namespace crumple {
namespace {

constexpr float kArmingSeconds = 1.2f;
constexpr float kReaimSeconds = 1;

}  // namespace

void Launcher::describe(Schema<Launcher>& schema) {
    schema.field("inMap", &Launcher::inMap);
    schema.field("WeaponTip", &Launcher::WeaponTip).required();
    schema.field("shotSound", &Launcher::shotSound).required();
    schema.field("onShot", &Launcher::onShot);
}

void Launcher::_Start() {
    isShoot = HitPlayer = false;
    if (object().active()) Target = findByTag(kHeadTag);
    if (Target && !inMap) aim();
}

void Launcher::showShot() {
    playSparingly(shotSound);
    callAll(onShot, object());
}

void Launcher::update() {
    // A spent launcher stops following the head as well. Further down, shoot() comes before aim(),
    // so it sees the rotation left by an earlier aim.
    if (!Target || !BadLogic::playing || isSpent()) return;
    if (isShoot) shoot();
    aim();
}

void Launcher::onTriggerEnter(Collider& other) {
    // Further parts of the same figure cause no new shot until some part has left the zone.
    if (isBodyPart(other) && !HitPlayer) HitPlayer = isShoot = true;
}

void Launcher::onTriggerExit(Collider& other) {
    if (isBodyPart(other)) HitPlayer = false;
}

Routine Launcher::StartTarget() {
    co_await seconds(kArmingSeconds);
    // A head that _Start() found during the wait is kept.
    if (!Target) Target = findByTag(kHeadTag);
    load();
    if (Target && !inMap) aim();
}

void Launcher::aim() {
    object().setRotation(angleOf(Target->position() - object().position()));
}

void LauncherHolder::describe(Schema<LauncherHolder>& schema) {
    schema.action("_Start", &LauncherHolder::_Start);
}

Routine LauncherHolder::RetargetOBJ() {
    co_await seconds(kReaimSeconds);
    reaim();
}

}  // namespace crumple
