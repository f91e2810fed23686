/*
 * Holds the settings of colliders and turns them into shapes for the simulation. Setters, moves
 * and edited fields all end in `noteChange`, which passes the news to the proxy; `reshaped` tells
 * whether the shape's own fields differ, and `addShapes` builds the geometry at a given scale. The
 * proxy enters when the collider is enabled and leaves when it is disabled. The kinds differ in
 * their shape fields and in how scale acts on them.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collider_proxy.h"
#include "engine/physics/simulation.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(BoxCollider);
CRUMPLE_COMPONENT(CircleCollider);
CRUMPLE_COMPONENT(CapsuleCollider);
CRUMPLE_COMPONENT(PolygonCollider);

void Collider::describe(Schema<Collider>& schema) {
    schema.field("offset", &Collider::offset_);
    schema.field("trigger", &Collider::trigger_);
    schema.field("solidsOnly", &Collider::solidsOnly_);
    schema.field("friction", &Collider::friction_);
    schema.field("bounce", &Collider::bounce_);
}

void Collider::noteChange() {
    proxy_->noteChange();
}

void Collider::setOffset(Vec2 offset) {
    offset_ = offset;
    noteChange();
}

void Collider::setTrigger(bool trigger) {
    trigger_ = trigger;
    noteChange();
}

void Collider::setSolidsOnly(bool solidsOnly) {
    solidsOnly_ = solidsOnly;
    noteChange();
}

void Collider::setFriction(float friction) {
    friction_ = friction;
    noteChange();
}

void Collider::setBounce(float bounce) {
    bounce_ = bounce;
    noteChange();
}

// The proxy gets a collider that is still being built, so its constructor must not call `reshaped`
// or `addShapes`, which are pure virtual here.
Collider::Collider() : proxy_(std::make_unique<ColliderProxy>(*this)) {}
Collider::~Collider() = default;

Body* Collider::body() const {
    for (const Object* holder = &object(); holder; holder = holder->parent()) {
        // A disabled body is passed over, and the search goes on to the parents.
        if (Body* found = holder->find<Body>(); found && found->enabled()) return found;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
    // The object's present pose is used, not the one from the last step.
    const b2AABB box = proxy_->geometry().bounds(Pose::of(object()).transform());
    return {fromBox2d(box.lowerBound), fromBox2d(box.upperBound)};
}

void Collider::onEnabled() {
    proxy_->enter();
}

void Collider::onDisabled() {
    proxy_->leave();
}

void Collider::onDestroyed() {
    // Contacts are told to drop this collider before it is gone.
    simulation().contacts.forget(*this);
}

void BoxCollider::describe(Schema<BoxCollider>& schema) {
    schema.inherit<Collider>();
    schema.field("size", &BoxCollider::size_);
}

void BoxCollider::setSize(Vec2 size) {
    size_ = size;
    noteChange();
}

bool BoxCollider::reshaped() {
    // Only the size is compared, so a new offset does not count here. Asking also stores the size,
    // so a second call gives false until it changes again.
    return changed(knownSize_, size_);
}

void BoxCollider::addShapes(Geometry& geometry, Vec2 scale) const {
    // Each axis scales by itself and keeps its sign: a size of (1, 2) at a scale of (-2, 1) is
    // passed on as (-2, 2).
    geometry.addBox(offset() * scale, size_ * scale);
}

void CircleCollider::describe(Schema<CircleCollider>& schema) {
    schema.inherit<Collider>();
    schema.field("radius", &CircleCollider::radius_);
}

void CircleCollider::setRadius(float radius) {
    radius_ = radius;
    noteChange();
}

bool CircleCollider::reshaped() {
    // The known radius starts at 0, so the first call reports the default 0.5 as a change.
    return changed(knownRadius_, radius_);
}

void CircleCollider::addShapes(Geometry& geometry, Vec2 scale) const {
    // A radius of 0.5 at a scale of (-3, 2) becomes 1.5; without `abs` the mirrored axis would
    // lose to the smaller one.
    geometry.addCircle(offset() * scale, radius_ * std::max(std::abs(scale.x), std::abs(scale.y)));
}

void CapsuleCollider::describe(Schema<CapsuleCollider>& schema) {
    schema.inherit<Collider>();
    schema.field("size", &CapsuleCollider::size_);
}

void CapsuleCollider::setSize(Vec2 size) {
    size_ = size;
    noteChange();
}

bool CapsuleCollider::reshaped() {
    return changed(knownSize_, size_);
}

void CapsuleCollider::addShapes(Geometry& geometry, Vec2 scale) const {
    // The size is scaled before the capsule is built, instead of a finished capsule being
    // stretched.
    geometry.addCapsule(offset() * scale, size_ * scale);
}

void PolygonCollider::describe(Schema<PolygonCollider>& schema) {
    schema.inherit<Collider>();
    schema.field("points", &PolygonCollider::points_).required().atLeast(3);
}

void PolygonCollider::setPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    noteChange();
}

bool PolygonCollider::reshaped() {
    return changed(knownPoints_, points_);
}

void PolygonCollider::addShapes(Geometry& geometry, Vec2 scale) const {
    std::vector<Vec2> outline = points_;
    // Works on a copy, so `points_` stays unscaled. The offset scales along: a point at (1, 0)
    // with an offset of (1, 0) and a scale of (2, 2) lands at (4, 0).
    for (Vec2& point : outline) point = (point + offset()) * scale;
    geometry.addPolygon(std::move(outline));
}

}  // namespace crumple
