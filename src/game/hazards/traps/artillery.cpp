/*
 * Fires from a fixed stock of copies that are switched on and off instead of being made and
 * destroyed for each shot. Loading fills the stock with inactive copies, and a shot puts a free
 * one at the weapon's tip and switches it on. From then on the copy moves itself: a rocket steers
 * its physics body towards a target, while a cannon shot shifts its own position in a straight
 * line.
 */
#include "game/hazards/traps/artillery.h"

#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/shared/round_state.h"
#include "game/shared/tags.h"

namespace crumple {

CRUMPLE_COMPONENT(RocketPropControl);
CRUMPLE_COMPONENT(CanonPropControl);
CRUMPLE_COMPONENT(Retarget);
CRUMPLE_COMPONENT(RetargetCanon);
CRUMPLE_COMPONENT(RocketMove);
CRUMPLE_COMPONENT(CanonMove);

void Artillery::describe(Schema<Artillery>& schema) {
    schema.inherit<Launcher>();
    schema.field("bullet", &Artillery::bullet).required();
    schema.field("MaxBulletIn1Time", &Artillery::MaxBulletIn1Time).positive();
}

void Artillery::restart() {
    for (const Ref<Object>& copy : bullets) copy->setActive(false);
}

// The loop counts what is already in the list, so a repeated call adds nothing to a full stock.
void Artillery::load() {
    while (std::ssize(bullets) < MaxBulletIn1Time) bullets.emplace_back(instantiate(bullet, {.active = false}));
}

void Artillery::shoot() {
    // The request is used up before the search, so with no free copy the shot is dropped, not put
    // off.
    isShoot = false;
    Object* copy = GetBulletPooling();
    if (!copy) return;
    copy->setPosition(WeaponTip->position());
    copy->setRotation(object().rotation() - noseAngle);
    copy->setActive(true);
    showShot();
}

void RocketMove::describe(Schema<RocketMove>& schema) {
    schema.field("Target", &RocketMove::Target);
    schema.field("MoveSpeed", &RocketMove::MoveSpeed);
    schema.field("RotateSpeed", &RocketMove::RotateSpeed);
    schema.check([](const RocketMove& self) { return self.object().find<Body>() ? "" : "needs a Body"; });
}

void RocketMove::onEnabled() {
    rb = object().get<Body>();
    rb->setGravityScale(0);
    // A target set by content is kept. If no head is found either, update does nothing until a
    // later enabling finds one.
    if (!Target) Target = findByTag(kHeadTag);
}

void RocketMove::update() {
    if (!Target) return;
    if (!BadLogic::playing) return object().setActive(false);
    const Vec2 nose = perpendicular(directionOf(object().rotation()));
    // With the nose at (0, 1) and the target 2 to the right, this is 2, and the negated spin turns
    // the nose clockwise towards it. The offset is not normalised, so a distant target turns the
    // rocket harder, and one straight ahead gives 0.
    const float offCourse = cross(Target->position() - object().position(), nose);
    rb->setVelocity(nose * (MoveSpeed * gameTime().delta()));
    rb->setAngularVelocity(-offCourse * RotateSpeed * gameTime().delta());
}

void CanonMove::describe(Schema<CanonMove>& schema) {
    schema.field("BulletSpeed", &CanonMove::BulletSpeed);
}

void CanonMove::update() {
    // Game time has a delta of 0 in a pause, so the shot then stands still.
    object().setPosition(object().position() + directionOf(object().rotation()) * (BulletSpeed * gameTime().delta()));
}

}  // namespace crumple
