/*
 * Turns a wave into pushes on bodies and holds the triggers and endings that explosions share.
 * Subclasses override Activate and hand their waves to release, which gathers the colliders in a
 * circle, filters them and calls the push for what remains. Each frame, update moves a subclass's
 * clock on before it looks for a touch, so an explosion set off by that touch starts counting a
 * frame later.
 */
#include "game/hazards/explosions/explosion.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/schema.h"

namespace crumple {

void ExplosionWave::describe(Schema<ExplosionWave>& schema) {
    // A positive radius matters to the falloff, which divides by it.
    schema.field("radius", &ExplosionWave::radius).required().positive();
    schema.field("force", &ExplosionWave::force).required();
    schema.field("offset", &ExplosionWave::offset);
    schema.field("modifyForceByDistance", &ExplosionWave::modifyForceByDistance);
    schema.field("forceMode", &ExplosionWave::forceMode);
    schema.field("then", &ExplosionWave::then);
}

void UniversalExplosion::describe(Schema<UniversalExplosion>& schema) {
    using Self = UniversalExplosion;
    schema.field("layerFilter", &Self::layerFilter);
    schema.field("tagFilter", &Self::tagFilter);
    schema.field("useTriggerColliders", &Self::useTriggerColliders);
    schema.field("useSolidColliders", &Self::useSolidColliders);
    schema.field("destroyScript", &Self::destroyScript);
    schema.field("destroyGameobject", &Self::destroyGameobject);
    schema.field("deactivateGameobject", &Self::deactivateGameobject);
    schema.field("onClick", &Self::onClick);
    schema.field("onEnable", &Self::onEnable);
    schema.field("useNonAllocation", &Self::useNonAllocation);
    schema.field("maxNumberOfColliders", &Self::maxNumberOfColliders).positive();
    schema.action("Activate", &Self::Activate);
    schema.action("Reset", &Self::Reset);
}

// Only warns: the overriding versions call this first and then go on regardless.
void UniversalExplosion::Activate() {
    if (!object().active())
        logWarning("An explosion was set off on an object that is switched off:\n{}", object().name());
}

void UniversalExplosion::Reset(bool deactivate) {
    if (deactivate) object().setActive(false);
}

void UniversalExplosion::Finish() {
    // Destroying the object takes precedence over destroying the component alone.
    if (destroyGameobject) {
        object().destroy();
    } else if (destroyScript) {
        destroy();
    } else {
        // Reset is virtual, so a timed explosion also stops its clock here, even if the object
        // stays active.
        Reset(deactivateGameobject);
    }
}

void UniversalExplosion::release(const ExplosionWave& wave, const Push& push) {
    const RadialForce force{object().position() + wave.offset, wave.radius, wave.force, wave.modifyForceByDistance,
                            wave.forceMode};
    physics().overlapCircle(force.centre, force.radius, layerFilter, colliders);
    // The cut comes before the filters, so colliders that are refused below still use up places:
    // of 14 found with a maximum of 10, the last 4 are never looked at.
    if (useNonAllocation && std::ssize(colliders) > maxNumberOfColliders) colliders.resize(maxNumberOfColliders);
    for (const Collider* collider : colliders) {
        Body* body = collider->object().find<Body>();
        if (CheckCollider(*collider) && CheckCollidedRigidbody2D(body)) push(*body, force);
    }
    // Called once per wave, even if it moved nothing. The loop is done with colliders by now, so
    // an action that releases another wave here may refill it.
    callAll(wave.then, object());
}

void UniversalExplosion::onEnabled() {
    if (onEnable) Activate();
}

void UniversalExplosion::update() {
    UpdateCalculations();
    // A touch that begins anywhere counts; its position is not compared with the object.
    if (const Touch* touch = input().primaryTouch(); onClick && touch && touch->began) Activate();
}

bool UniversalExplosion::CheckCollider(const Collider& collider) const {
    return collider.trigger() ? useTriggerColliders : useSolidColliders;
}

bool UniversalExplosion::CheckCollidedRigidbody2D(const Body* body) const {
    // Null is expected here, since release passes on whatever it finds on the collider's object.
    if (!body || !body->isDynamic()) return false;
    return tagFilter.empty() || std::ranges::count(tagFilter, body->object().tag()) > 0;
}

}  // namespace crumple
