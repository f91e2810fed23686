#pragma once

#include <array>

#include "engine/base/math.h"

namespace crumple {

class Body;

enum class ForceMode { force, impulse };

constexpr auto enumNames(ForceMode) {
    return std::array{"force", "impulse"};
}

/// A push away from a centre. With the falloff it weakens evenly, and leaves alone a body at or beyond the radius.
struct RadialForce {
    Vec2 centre;
    float radius;
    float force;
    bool modifyForceByDistance;
    ForceMode mode;
};

/// The ways in which an explosion moves one body.
namespace ExplosionForce2D {

/// Pushes at the body's nearest point, which also turns it.
void AddExplosionForce2D(Body& body, const RadialForce& push);
/// Adds a lift that is the same at any distance, and points down once `upliftModifier` exceeds the radius.
void AddUpliftedExplosionForce2D(Body& body, const RadialForce& push, float upliftModifier);
void AddRandomizedExplosionForce2D(Body& body, const RadialForce& push, bool randomizeDirection, bool randomizeForce);
/// Pulls, whatever the sign of the force.
void AddAttractionForce2D(Body& body, const RadialForce& push);

/// The point nearest to `centre` on the boxes around the body's colliders; without any, its centre of mass.
Vec2 GetClosestPosition(const Body& body, Vec2 centre);
float GetRandomSign();

}  // namespace ExplosionForce2D

namespace Rigidbody2DExtension {

/// A continuous force with a squared falloff and no cut-off: beyond the radius it grows again.
void AddExplosionForce(Body& body, float explosionForce, Vec2 explosionPosition, float explosionRadius);

}  // namespace Rigidbody2DExtension

}  // namespace crumple
