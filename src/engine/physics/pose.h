#pragma once

#include "engine/physics/box2d.h"
#include "engine/scene/object.h"

namespace crumple {

/// A position and an angle in radians.
struct Pose {
    static Pose of(const Object& object) { return {object.position(), toRadians(object.rotation())}; }
    static Pose of(const b2Body& body) { return {fromBox2d(body.GetPosition()), body.GetAngle()}; }

    bool operator==(const Pose&) const = default;

    bool usable() const { return isWithinReach(position) && std::abs(angle) <= kStrongest; }
    b2Transform transform() const { return {toBox2d(position), b2Rot(angle)}; }
    Pose towards(const Pose& to, float t) const { return {blend(position, to.position, t), blend(angle, to.angle, t)}; }
    /// The shortest way round.
    float turnTo(const Pose& to) const { return std::remainder(to.angle - angle, 2 * kPi); }
    /// How far a point one unit from the origin travels, at most.
    float travelTo(const Pose& to) const { return distance(position, to.position) + std::abs(turnTo(to)); }

    Vec2 position;
    float angle = 0;
};

}  // namespace crumple
