/*
 * Blows up rockets, cannon balls and TNT. The trigger and collision handlers decide whether a
 * touch or a hit counts, and then call playEffect(), which switches the object off and plays its
 * effect where it stood. The object is hidden rather than destroyed, so the same effect can serve
 * again; it is discarded only when the object itself is destroyed.
 */
#include "game/hazards/traps/explosives.h"

#include "engine/physics/collision.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"
#include "game/hazards/traps/trap.h"
#include "game/shared/tags.h"

namespace crumple {
namespace {

constexpr float kRaisedBlastHeight = 5;

}  // namespace

CRUMPLE_COMPONENT(RocketScript);
CRUMPLE_COMPONENT(CanonScript);
CRUMPLE_COMPONENT(TNTWallScript);
CRUMPLE_COMPONENT(TNTScript);

void Explosive::describe(Schema<Explosive>& schema) {
    schema.field("effect", &Explosive::effect).required();
    schema.action("playEffect", &Explosive::playEffect);
}

void Explosive::playEffect() {
    object().setActive(false);
    effect->playAt(object().position() + blastOffset());
    joltView(jolt);
}

void Explosive::onDestroyed() {
    if (effect) effect->discard();
}

void RocketScript::onTriggerEnter(Collider& other) {
    if (isBodyPart(other)) playEffect();
}

void CanonScript::onTriggerEnter(Collider& other) {
    const Object& struck = other.object();
    if (isBodyPart(other) || struck.layer() == Layer::named("VEHICLES") || struck.hasTag(kPlatformTag)) playEffect();
}

void Breakable::describe(Schema<Breakable>& schema) {
    schema.inherit<Explosive>();
    schema.field("breakForce", &Breakable::breakForce).required();
}

// The comparison is strict: with a breakForce of 5, a relative velocity of (3, 4) has length 5 and
// leaves the object whole.
void Breakable::onCollisionEnter(const Collision& hit) {
    if (length(hit.relativeVelocity) > breakForce) playEffect();
}

void TNTScript::describe(Schema<TNTScript>& schema) {
    schema.inherit<Breakable>();
    schema.field("TNTWall", &TNTScript::TNTWall);
}

// With TNTWall set, a crate at (2, 1) plays its blast at (2, 6).
Vec2 TNTScript::blastOffset() const {
    return {0, TNTWall ? kRaisedBlastHeight : 0};
}

}  // namespace crumple
