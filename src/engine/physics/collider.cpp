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
    schema.field("offset", &Collider::offset);
    schema.field("trigger", &Collider::trigger);
    schema.field("solidsOnly", &Collider::solidsOnly);
    schema.field("friction", &Collider::friction);
    schema.field("bounce", &Collider::bounce);
}

Collider::Collider() : proxy_(std::make_unique<ColliderProxy>(*this)) {}
Collider::~Collider() = default;

Body* Collider::body() const {
    for (const Object* holder = &object(); holder; holder = holder->parent()) {
        if (Body* found = holder->find<Body>(); found && found->enabled()) return found;
    }
    return nullptr;
}

Bounds Collider::bounds() const {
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
    simulation().contacts.forget(*this);
}

void BoxCollider::describe(Schema<BoxCollider>& schema) {
    schema.inherit<Collider>();
    schema.field("size", &BoxCollider::size);
}

bool BoxCollider::reshaped() {
    return changed(knownSize_, size);
}

void BoxCollider::addShapes(Geometry& geometry, Vec2 scale) const {
    geometry.addBox(offset * scale, size * scale);
}

void CircleCollider::describe(Schema<CircleCollider>& schema) {
    schema.inherit<Collider>();
    schema.field("radius", &CircleCollider::radius);
}

bool CircleCollider::reshaped() {
    return changed(knownRadius_, radius);
}

void CircleCollider::addShapes(Geometry& geometry, Vec2 scale) const {
    geometry.addCircle(offset * scale, radius * std::max(std::abs(scale.x), std::abs(scale.y)));
}

void CapsuleCollider::describe(Schema<CapsuleCollider>& schema) {
    schema.inherit<Collider>();
    schema.field("size", &CapsuleCollider::size);
}

bool CapsuleCollider::reshaped() {
    return changed(knownSize_, size);
}

void CapsuleCollider::addShapes(Geometry& geometry, Vec2 scale) const {
    geometry.addCapsule(offset * scale, size * scale);
}

void PolygonCollider::describe(Schema<PolygonCollider>& schema) {
    schema.inherit<Collider>();
    schema.field("points", &PolygonCollider::points).required().atLeast(3);
}

bool PolygonCollider::reshaped() {
    return changed(knownPoints_, points);
}

void PolygonCollider::addShapes(Geometry& geometry, Vec2 scale) const {
    std::vector<Vec2> outline = points;
    for (Vec2& point : outline) point = (point + offset) * scale;
    geometry.addPolygon(std::move(outline));
}

}  // namespace crumple
