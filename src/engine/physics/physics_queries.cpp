/*
 * Answers line and circle queries by going over the colliders in two stages. A cheap pass drops
 * those on other layers, with unusable poses or too far off, and only the rest have their shapes
 * tested exactly. A ray is turned into a line, and a point into a circle of no radius, so the two
 * tests here serve all the queries.
 */
#include "engine/physics/collider_proxy.h"
#include "engine/physics/physics.h"
#include "engine/physics/simulation.h"

namespace crumple {
namespace {

/// Visits the colliders that may come within a circle. It goes by their objects, since Box2D's tree knows only where
/// things were at the last step.
template <class Visit>
void forEachNear(Vec2 centre, float radius, LayerMask layers, Visit&& visit) {
    simulation().colliders.forEach([&](ColliderProxy& proxy) {
        const Object& object = proxy.collider().object();
        if (!layers.has(object.layer())) return;
        const Geometry& geometry = proxy.geometry();
        const Pose pose = Pose::of(object);
        // Compares bounding circles: for a radius of 2 and a reach of 1, a collider 3 away is
        // visited and one 3.1 away is not.
        if (pose.usable() && distance(pose.position, centre) <= radius + geometry.reach()) {
            visit(proxy.collider(), geometry, pose.transform());
        }
    });
}

}  // namespace

std::optional<RayHit> Physics::linecast(Vec2 from, Vec2 to, LayerMask layers) {
    if (!isWithinReach(from) || !isFinite(to)) return std::nullopt;
    const float span = distance(from, to);
    const b2RayCastInput ray{toBox2d(from), toBox2d(to), 1};
    std::optional<RayHit> nearest;
    const auto cast = [&](Collider& collider, const Geometry& geometry, const b2Transform& at) {
        if (collider.trigger()) return;
        for (std::size_t i = 0; i < geometry.size(); ++i) {
            // Box2D misses a shape that the ray starts in.
            b2RayCastOutput hit{toBox2d(normalized(from - to)), 0};
            // When the start lies inside, `hit` keeps its first values: fraction 0 and a normal
            // facing back along the line. A line of no length is tested only as a point, having no
            // direction to cast in.
            if (!geometry[i].TestPoint(at, ray.p1) && !(span > 0 && geometry[i].RayCast(&hit, ray, at, 0))) continue;
            // On a tie the collider visited first stays.
            if (nearest && nearest->distance <= hit.fraction * span) continue;
            nearest = {&collider, blend(from, to, hit.fraction), fromBox2d(hit.normal), hit.fraction * span};
        }
    };
    // The circle around the whole line: from (0, 0) to (6, 8) it has its centre at (3, 4) and a
    // radius of 5. Two finite ends can still be too far apart for a float, hence the check.
    if (std::isfinite(span)) forEachNear(blend(from, to, 0.5f), span / 2, layers, cast);
    return nearest;
}

std::optional<RayHit> Physics::raycast(Vec2 from, Vec2 direction, float distance, LayerMask layers) {
    // A negative distance counts as 0, which tests only the starting point.
    return linecast(from, from + normalized(direction) * limited(distance, 0, kFarthest), layers);
}

void Physics::overlapCircle(Vec2 centre, float radius, LayerMask layers, std::vector<Collider*>& found) {
    // Emptied before the check, so that a centre out of reach gives no colliders and not those of
    // the last query.
    found.clear();
    if (!isWithinReach(centre)) return;
    b2CircleShape circle;
    circle.m_radius = limited(radius, 0, kFarthest);
    const b2Transform circleAt = Pose{centre}.transform();
    forEachNear(centre, circle.m_radius, layers, [&](Collider& collider, const Geometry& shape, const b2Transform& at) {
        if (shape.overlaps(at, circle, circleAt)) found.push_back(&collider);
    });
}

std::vector<Collider*> Physics::overlapCircle(Vec2 centre, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    overlapCircle(centre, radius, layers, found);
    return found;
}

std::vector<Collider*> Physics::overlapPoint(Vec2 point, LayerMask layers) {
    return overlapCircle(point, 0, layers);
}

}  // namespace crumple
