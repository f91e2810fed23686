/*
 * Keeps a rigid body's state between physics steps and gathers what the next step is to do.
 * Velocities change at once, as does the straight part of an impulse, while forces, torques and
 * the turning part of off-centre pushes collect in `orders_`. `rig_` exists only while the body is
 * enabled, so methods that need it also have an answer without it.
 */
#include "engine/physics/body.h"

#include "engine/physics/collider_proxy.h"
#include "engine/physics/simulation.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(Body);

void Body::describe(Schema<Body>& schema) {
    schema.field("type", &Body::type_);
    schema.field("mass", &Body::mass_).positive();
    schema.field("inertia", &Body::inertia_);
    schema.field("gravityScale", &Body::gravityScale_);
    schema.field("drag", &Body::drag);
    schema.field("angularDrag", &Body::angularDrag);
    schema.field("fixedRotation", &Body::fixedRotation);
    schema.action("setKinematic", &Body::setKinematic);
}

// Both are defined here because destroying the `unique_ptr` needs the whole `Rig`, which the
// header only declares.
Body::Body() = default;
Body::~Body() = default;

void Body::onEnabled() {
    rig_ = std::make_unique<Rig>(*this);
    object().watchMoves();
    // Colliders below may remember another owner, or none, from before this body ran. Returning
    // false keeps the search from stopping at a match.
    object().findIf(Search::activeOnly, [](const Object& below) {
        below.forEachComponent([](Component& component) {
            if (auto* collider = dynamic_cast<Collider*>(&component)) ColliderProxy::of(*collider).forgetOwner();
        });
        return false;
    });
}

void Body::onDisabled() {
    object().unwatchMoves();
    rig_.reset();
    // Pending orders go too, so that a body enabled again does not act on old ones.
    orders_.reset();
    velocity_ = {};
    angularVelocity_ = 0;
}

void Body::onMoved() {
    if (rig_) rig_->noteJointsChanged();
}

bool Body::movesItself() const {
    return isDynamic() || (isKinematic() && (velocity_ != Vec2{} || angularVelocity_ != 0));
}

void Body::setKinematic(bool kinematic) {
    const BodyType type = kinematic ? BodyType::kinematic : BodyType::dynamic;
    // Only a change to kinematic stops the body; setting it again keeps the velocity.
    if (std::exchange(type_, type) == type || !kinematic) return;
    velocity_ = {};
    angularVelocity_ = 0;
}

void Body::setMass(float mass) {
    // Zero is refused too, since `addImpulse` divides by the mass.
    if (std::isfinite(mass) && mass > 0) mass_ = mass;
}

void Body::setInertia(float inertia) {
    if (std::isfinite(inertia)) inertia_ = inertia;
}

void Body::setGravityScale(float scale) {
    if (std::isfinite(scale)) gravityScale_ = scale;
}

Vec2 Body::centreOfMass() const {
    if (!rig_) return object().position();
    simulation().syncColliders();
    // The rig's centre is relative to the object: (1, 0) on an object at (5, 2) turned by 90
    // degrees lies at (5, 3).
    return object().position() + rotated(fromBox2d(rig_->shapeOfMass().center), object().rotation());
}

void Body::setVelocity(Vec2 velocity) {
    if (isFinite(velocity)) velocity_ = velocity;
}

void Body::setAngularVelocity(float degreesPerSecond) {
    if (std::isfinite(degreesPerSecond)) angularVelocity_ = degreesPerSecond;
}

void Body::Leverage::add(Vec2 push, Vec2 lever) {
    sum += push;
    // A push of (0, 2) at a lever of (3, 0) adds 6. About a centre of mass at (1, 0), `about`
    // later makes that 6 - 2 = 4.
    moment += cross(lever, push);
}

void Body::addForce(Vec2 force) {
    if (isDynamic() && isFinite(force)) orders().force += force;
}

void Body::addForceAt(Vec2 force, Vec2 worldPoint) {
    if (!isDynamic() || !isFinite(force) || !isFinite(worldPoint)) return;
    addForce(force);
    orders().forces.add(force, worldPoint - object().position());
}

void Body::addTorque(float torque) {
    if (isDynamic() && std::isfinite(torque)) orders().torque += torque;
}

void Body::addImpulse(Vec2 impulse) {
    // An impulse that is not finite makes the sum so too, and `setVelocity` then ignores it.
    if (isDynamic()) setVelocity(velocity_ + impulse / mass_);
}

void Body::addImpulseAt(Vec2 impulse, Vec2 worldPoint) {
    if (!isDynamic() || !isFinite(impulse) || !isFinite(worldPoint)) return;
    addImpulse(impulse);
    orders().impulses.add(impulse, worldPoint - object().position());
}

void Body::movePosition(Vec2 position) {
    if (!isFinite(position)) return;
    if (movesItself()) {
        // A later call replaces this target, whereas forces add up.
        orders().position = position;
    } else {
        object().setPosition(position);
    }
}

void Body::moveRotation(float degrees) {
    if (!std::isfinite(degrees)) return;
    if (movesItself()) {
        orders().rotation = degrees;
    } else {
        object().setRotation(degrees);
    }
}

bool Body::isTouching(LayerMask layers) const {
    return rig_ && simulation().contacts.isTouching(*rig_, layers);
}

const std::vector<Collider*>& Body::colliders() const {
    // A shared empty list lets a reference be returned even without a rig.
    static const std::vector<Collider*> kNone;
    if (!rig_) return kNone;
    simulation().syncColliders();
    return rig_->colliders();
}

}  // namespace crumple
