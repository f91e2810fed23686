/*
 * Works out how an explosion moves a single body. The ExplosionForce2D pushes start from the same
 * outward force and give up when there is none; they differ in how they bend it and whether they
 * apply it at a point or to the whole body.
 */
#include "game/hazards/explosions/forces.h"

#include <glm/common.hpp>
#include <limits>

#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace crumple {
namespace {

/// Nothing for a body that is out of reach.
std::optional<Vec2> outwardForce(const Body& body, const RadialForce& push) {
    const Vec2 away = body.object().position() - push.centre;
    // With a radius of 4 and a force of 30, a body at distance 1 gets a share of 0.75, so 22.5.
    // The distance runs to the object's position, so a body whose collider just touches the circle
    // can still get nothing.
    const float share = push.modifyForceByDistance ? 1 - length(away) / push.radius : 1;
    if (share <= 0) return {};
    return normalized(away) * (push.force * share);
}

void pushWhole(Body& body, Vec2 force, ForceMode mode) {
    mode == ForceMode::impulse ? body.addImpulse(force) : body.addForce(force);
}

}  // namespace

namespace ExplosionForce2D {

void AddExplosionForce2D(Body& body, const RadialForce& push) {
    const auto force = outwardForce(body, push);
    if (!force) return;
    const Vec2 point = GetClosestPosition(body, push.centre);
    push.mode == ForceMode::impulse ? body.addImpulseAt(*force, point) : body.addForceAt(*force, point);
}

void AddUpliftedExplosionForce2D(Body& body, const RadialForce& push, float upliftModifier) {
    const auto force = outwardForce(body, push);
    if (!force) return;
    // A force of 25, radius of 2 and modifier of 1 lift by 12.5. Zero needs its own case, as the
    // formula would give the full 25.
    const float lift = upliftModifier == 0 ? 0 : push.force * (1 - upliftModifier / push.radius);
    pushWhole(body, *force + Vec2(0, lift), push.mode);
}

void AddRandomizedExplosionForce2D(Body& body, const RadialForce& push, bool randomizeDirection, bool randomizeForce) {
    auto force = outwardForce(body, push);
    if (!force) return;
    // Each axis flips on its own, so the push takes one of four mirrored directions, not any
    // angle.
    if (randomizeDirection) *force *= Vec2{GetRandomSign(), GetRandomSign()};
    // Separate draws for x and y change the angle as well as the strength.
    if (randomizeForce) *force *= Vec2{chance().real(), chance().real()};
    pushWhole(body, *force, push.mode);
}

void AddAttractionForce2D(Body& body, const RadialForce& push) {
    // A negative force already makes the outward force point inwards, so only a positive one is
    // turned round.
    if (const auto force = outwardForce(body, push)) pushWhole(body, push.force > 0 ? -*force : *force, push.mode);
}

Vec2 GetClosestPosition(const Body& body, Vec2 centre) {
    Vec2 closest = body.centreOfMass();
    float best = std::numeric_limits<float>::infinity();
    for (const Collider* collider : body.colliders()) {
        const Bounds box = collider->bounds();
        // A centre inside the box is its own nearest point, with a gap of 0. For a box from x 2 to
        // 4 and a centre at 0, x becomes 2.
        const Vec2 point = glm::clamp(centre, box.min, box.max);
        if (const float gap = distance(centre, point); gap < best) {
            best = gap;
            closest = point;
        }
    }
    return closest;
}

float GetRandomSign() {
    return chance().real() < 0.5f ? 1 : -1;
}

}  // namespace ExplosionForce2D

void Rigidbody2DExtension::AddExplosionForce(Body& body, float explosionForce, Vec2 explosionPosition,
                                             float explosionRadius) {
    const Vec2 away = body.object().position() - explosionPosition;
    const float share = 1 - length(away) / explosionRadius;
    // Squaring removes the sign, so a positive force pushes outwards at any distance: with a
    // radius of 2, a quarter of it at 1 and four times it at 6.
    body.addForce(normalized(away) * (explosionForce * share * share));
}

}  // namespace crumple
