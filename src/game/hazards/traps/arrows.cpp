/*
 * Drives an arrow at a velocity that is set anew in each physics step, until its first hit on a
 * body part or platform turns it into a mere picture. Derived types supply only that velocity: one
 * reads the present rotation, the other keeps a direction taken at the start. The hit ends the
 * steering, removes the body, fixes the arrow in place and starts the fade.
 */
#include "game/hazards/traps/arrows.h"

#include <glm/common.hpp>

#include "engine/graphics/sprite.h"
#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/hazards/traps/trap.h"
#include "game/shared/tags.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeFading = 2;
constexpr int kFadeSteps = 10;
constexpr float kFadeStepSeconds = 0.1f;
/// How far it sinks in, as a share of the way from the skin to the middle of the part.
constexpr float kDepth = 0.6f;

}  // namespace

CRUMPLE_COMPONENT(Bullet);
CRUMPLE_COMPONENT(ArrowScript);

void Arrow::describe(Schema<Arrow>& schema) {
    schema.field("rg2d", &Arrow::rg2d).required();
    schema.field("picture", &Arrow::picture).required();
    schema.field("wound", &Arrow::wound);
    schema.field("hitSound", &Arrow::hitSound).required();
}

void Arrow::physicsUpdate() {
    rg2d->setVelocity(flightVelocity());
}

void Arrow::onCollisionEnter(const Collision& hit) {
    const bool inFigure = isBodyPart(hit.other);
    // An arrow can touch several colliders, and the flag lets only the first hit that counts
    // through. Touching something else leaves it in flight.
    if (isHitPlayer || !(inFigure || hit.other.object().hasTag(kPlatformTag))) return;
    isHitPlayer = true;
    // This stops physicsUpdate, which would otherwise go on setting the velocity of the body
    // destroyed below.
    setEnabled(false);
    // Left on, the collider would become a piece of the limb.
    hit.own.setEnabled(false);
    rg2d->destroy();
    // A hit is reported a moment late, when the tip has already glanced off.
    object().setPosition(hit.point);
    if (inFigure) stickIn(hit);
    startRoutine(CheckHitGround());
}

void Arrow::stickIn(const Collision& hit) {
    const Bounds part = hit.other.bounds();
    // The clamp brings a point reported outside the part's bounds back to their edge. From an edge
    // at x = 1 towards a centre at x = 0, the depth of 0.6 puts the tip at x = 0.4.
    object().setPosition(blend(glm::clamp(hit.point, part.min, part.max), part.centre(), kDepth));
    object().setParent(&hit.other.object());
    if (wound) wound->setActive(true);
    playSparingly(hitSound);
}

Routine Arrow::CheckHitGround() {
    co_await seconds(kSecondsBeforeFading);
    for (int step = kFadeSteps; step > 0; --step) {
        // Opacity goes 1.0, 0.9 and so on down to 0.1, each for 0.1 seconds, so the arrow is gone
        // 3 seconds after the hit. Without the cast, integer division would give 0 from the second
        // step on.
        picture->color.a = static_cast<float>(step) / kFadeSteps;
        co_await seconds(kFadeStepSeconds);
    }
    object().setActive(false);
}

void Bullet::describe(Schema<Bullet>& schema) {
    schema.inherit<Arrow>();
    schema.field("BulletSpeed", &Bullet::BulletSpeed);
}

Vec2 Bullet::flightVelocity() const {
    return directionOf(object().rotation()) * BulletSpeed;
}

void ArrowScript::describe(Schema<ArrowScript>& schema) {
    using Self = ArrowScript;
    schema.inherit<Arrow>();
    schema.field("isProps", &Self::isProps);
    schema.field("MinSpeed", &Self::MinSpeed);
    schema.field("MaxSpeed", &Self::MaxSpeed);
    schema.field("MinAngle", &Self::MinAngle);
    schema.field("MaxAngle", &Self::MaxAngle);
    schema.field("moveSpeed", &Self::moveSpeed);
    schema.field("target", &Self::target).required();
    // The comparison is strict because the maximum itself is never drawn: equal values would leave
    // an empty range.
    schema.check([](const Self& self) {
        return self.MinSpeed < self.MaxSpeed && self.MinAngle < self.MaxAngle ? ""
                                                                              : "a minimum must be below its maximum";
    });
}

void ArrowScript::start() {
    // Before the tilt, which would move a target that is a child.
    direction = normalized(target->position() - object().position());
    if (!isProps) return;
    // With the defaults the tilt lies between -15 and 4 and the speed between 500 and 999. The
    // tilt changes how the arrow lies but not its course, which is already fixed.
    object().setRotation(static_cast<float>(chance().integer(MinAngle, MaxAngle - 1)));
    moveSpeed = static_cast<float>(chance().integer(MinSpeed, MaxSpeed - 1));
}

Vec2 ArrowScript::flightVelocity() const {
    // A moveSpeed of 500 and a step of 0.02 seconds give a velocity of 10.
    return direction * (moveSpeed * gameTime().step());
}

}  // namespace crumple
