/*
 * Runs one Box2D body on behalf of an object, with or without a `Body`. `beginStep` carries
 * settings and orders into Box2D, and `endStep` reads the pose and velocities back and drops the
 * orders. Colliders come and go through `add` and `remove`, which only mark the mass and the
 * outline as stale, to be worked out when next needed. `diverged` tells when Box2D's numbers have
 * gone wild, and `recover` puts the body back at its last recorded pose.
 */
#include "engine/physics/rig.h"

#include "engine/physics/collider_proxy.h"
#include "engine/physics/simulation.h"

namespace crumple {
namespace {

constexpr float kLightest = 1e-3f;
constexpr float kHeaviest = 1e6f;
/// Box2D takes the centre's share off the inertia again, and aborts unless something survives the rounding.
constexpr float kLeastInertiaShare = 1e-4f;

b2Body* createBody(b2World& world, b2BodyType type) {
    b2BodyDef definition;
    definition.type = type;
    return world.CreateBody(&definition);
}

}  // namespace

Rig::Rig(b2World& world) : box2d_(createBody(world, b2_staticBody)) {}

Rig::Rig(Object& object, Body* body)
    : object_(&object), body_(body), box2d_(createBody(simulation().box2d(), b2_kinematicBody)) {
    simulation().rigs.join(*this, seat_);
    ++rosterRevision_;
}

Rig::Rig(Body& body) : Rig(body.object(), &body) {}

Rig::Rig(Object& object, const Pose& from) : Rig(object, nullptr) {
    place(from);
    seen_ = from;
    fresh_ = false;
}

Rig::~Rig() {
    ++rosterRevision_;
    // Has to come before `DestroyBody`, which destroys the attached joints itself and would leave
    // each `Joint` with a dangling pointer.
    strip();
    box2d_->GetWorld()->DestroyBody(box2d_);
}

// Both loops look up the first edge or the last proxy afresh each time, since the call destroys or
// unlinks the one in hand. They end only because each call takes its entry off the list.
void Rig::strip() {
    while (b2JointEdge* edge = box2d_->GetJointList()) ownerOf<Joint>(*edge->joint).release();
    while (!proxies_.empty()) proxies_.back()->detach();
}

bool Rig::lookForNesting() {
    nested_ = false;
    // Only a rig with a body places its object, so any object above with a body is enough.
    for (const Object* above = object_->parent(); above && !nested_; above = above->parent()) {
        nested_ = above->find<Body>() != nullptr;
    }
    return nested_;
}

void Rig::noteJointsChanged() const {
    for (b2JointEdge* edge = box2d_->GetJointList(); edge; edge = edge->next) ownerOf<Joint>(*edge->joint).noteChange();
}

// Box2D forgets a body's mass whenever its fixtures change.

void Rig::add(ColliderProxy& proxy) {
    colliders_.push_back(&proxy.collider());
    proxies_.push_back(&proxy);
    // With `applied_` empty, the next `applySettings` writes all the settings again, the mass
    // among them.
    applied_.reset();
    outlineKnown_ = false;
}

void Rig::remove(ColliderProxy& proxy) {
    std::erase(colliders_, &proxy.collider());
    std::erase(proxies_, &proxy);
    applied_.reset();
    outlineKnown_ = false;
}

// A collider is built, and so takes its shape and kind, only just after it joins a rig.
const Rig::Outline& Rig::outline() {
    if (std::exchange(outlineKnown_, true)) return outline_;
    outline_ = {};
    // Refilled together with the outline, so the list is up to date only after this call.
    triggers_.clear();
    for (ColliderProxy* proxy : proxies_) {
        if (proxy->isTrigger()) {
            triggers_.push_back(proxy);
        } else {
            outline_.solidReach = std::max(outline_.solidReach, proxy->built().reach());
            outline_.solidsMeet |= proxy->layersMet();
        }
    }
    outline_.hasTriggers = !triggers_.empty();
    return outline_;
}

// Weighs the fixtures at a density of 1 and scales the result to a mass of 1, so that the caller
// can multiply it by the mass wanted.
b2MassData Rig::shapeOfMass() const {
    b2MassData all{0, b2Vec2_zero, 0};
    for (const b2Fixture* fixture = box2d_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2MassData piece;
        fixture->GetShape()->ComputeMass(&piece, 1);
        all.mass += piece.mass;
        all.center += piece.mass * piece.center;
        all.I += piece.I;
    }
    // With no area to weigh, a unit mass at the origin avoids dividing by zero.
    if (all.mass == 0) return {1, b2Vec2_zero, 1};
    const b2Vec2 centre = (1 / all.mass) * all.center;
    // Box2D gives inertia about the body's origin, and this moves it to the centre of mass. Point
    // masses of 1 at x = 0 and 3 at x = 4 have their centre at 3 and an inertia of 48, so 48 / 4 -
    // 9 leaves 3.
    return {1, centre, all.I / all.mass - centre.LengthSquared()};
}

void Rig::applySettings() {
    const Settings wanted{body_->isDynamic(),   body_->fixedRotation, body_->mass_,      body_->inertia_,
                          body_->gravityScale_, body_->drag,          body_->angularDrag};
    // Going on with unchanged settings would wake the body at each step, and it could never sleep.
    if (applied_ == wanted) return;
    applied_ = wanted;
    // Whether a joint can hold depends on which bodies are dynamic, so the joints have to look at
    // their ties again.
    noteJointsChanged();
    box2d_->SetType(wanted.dynamic ? b2_dynamicBody : b2_kinematicBody);
    box2d_->SetFixedRotation(wanted.fixedRotation);
    box2d_->SetGravityScale(limited(wanted.gravityScale, -kFarthest, kFarthest));
    box2d_->SetLinearDamping(limited(wanted.drag, 0, kStrongest));
    box2d_->SetAngularDamping(limited(wanted.angularDrag, 0, kStrongest));
    box2d_->SetAwake(true);
    if (!wanted.dynamic) return;

    b2MassData data = shapeOfMass();
    data.mass = limited(wanted.mass, kLightest, kHeaviest);
    const float centreShare = data.mass * data.center.LengthSquared();
    const float inertia = limited(wanted.inertia.value_or(data.mass * data.I), 0, kStrongest);
    // Box2D wants the inertia about the origin, so the centre's share is added back. For a mass of
    // 2 with its centre 3 away that share is 18, and an inertia of 1 about the centre makes 19.
    data.I = centreShare + std::max(inertia, kLeastInertiaShare * (centreShare + data.mass));
    // Comes last, because `SetType` and `SetFixedRotation` both make Box2D work out the mass from
    // the fixtures again.
    box2d_->SetMassData(&data);
}

void Rig::applyOrders(float seconds) {
    const auto& orders = body_->orders_;
    Vec2 velocity = body_->velocity_;
    float spin = body_->fixedRotation ? 0 : body_->angularVelocity_;
    // A target is reached by velocity and not by a jump: 3 units away with a step of 0.5 seconds
    // gives a speed of 6.
    if (orders && orders->position) velocity = (*orders->position - pose_.position) / seconds;
    if (orders && orders->rotation) spin = angleBetween(toDegrees(pose_.angle), *orders->rotation) / seconds;
    // Setting a velocity, even the one it has, keeps a body from ever falling asleep.
    if (velocity != fromBox2d(box2d_->GetLinearVelocity())) {
        box2d_->SetLinearVelocity(toBox2d(limited(velocity, kFarthest)));
    }
    // Compared in degrees because `endStep` stored it through the same conversion. An untouched
    // spin is then exactly equal, where a round trip to radians might differ by a rounding and
    // wake the body.
    if (spin != toDegrees(box2d_->GetAngularVelocity())) {
        box2d_->SetAngularVelocity(limited(toRadians(spin), -kFarthest, kFarthest));
    }
    if (!orders) return;

    const Vec2 centre = fromBox2d(box2d_->GetWorldCenter()) - pose_.position;
    box2d_->ApplyForceToCenter(toBox2d(limited(orders->force, kStrongest)), true);
    box2d_->ApplyTorque(limited(orders->torque + orders->forces.about(centre), -kStrongest, kStrongest), true);
    box2d_->ApplyAngularImpulse(limited(orders->impulses.about(centre), -kStrongest, kStrongest), true);
}

void Rig::beginStep(float seconds, float frameShare) {
    // What game code moves once a step is in time with the steps already.
    if (look(seconds)) glideFrom_ = glideTo_;
    // Settings go before orders, as Box2D ignores forces on a body that is not dynamic and clears
    // them when the type changes.
    if (body_) applySettings();
    if (!follows_) {
        applyOrders(seconds);
    } else if (gliding_) {
        glide(seconds, frameShare);
    }
}

bool Rig::diverged() const {
    return !Pose::of(*box2d_).usable() || !box2d_->GetLinearVelocity().IsValid() ||
           !std::isfinite(box2d_->GetAngularVelocity());
}

void Rig::recover() {
    // Its joints and contacts remember impulses that are just as wild.
    strip();
    // A change to static is the only way to stop the ground.
    const b2BodyType type = box2d_->GetType();
    // `SetType` does nothing if the type stays the same, so a body that is already static has to
    // leave that type first.
    box2d_->SetType(b2_kinematicBody);
    box2d_->SetType(b2_staticBody);
    // `pose_` is still the pose from before the trouble only if this runs ahead of `endStep`,
    // which overwrites it.
    box2d_->SetTransform(toBox2d(pose_.position), pose_.angle);
    box2d_->SetType(type);
    // The changes of type have cost the body its mass, so the next step must write the settings
    // again.
    applied_.reset();
}

void Rig::endStep() {
    previous_ = std::exchange(pose_, Pose::of(*box2d_));
    sweepFrom_ = std::exchange(nextSweepFrom_, pose_);
    // The exchange stands first so that the mark is always cleared. It lasts until now because
    // joints pinned to the world read it at the start of the step.
    moved_ = std::exchange(teleported_, false) || sweepFrom_ != pose_;
    fresh_ = false;
    if (!body_) return;
    if (!follows_) {
        const auto& orders = body_->orders_;
        // The velocity towards an ordered position was only a means to get there. Storing it would
        // send the body on past its target in the next step.
        body_->velocity_ = orders && orders->position ? Vec2{} : fromBox2d(box2d_->GetLinearVelocity());
        body_->angularVelocity_ = orders && orders->rotation ? 0 : toDegrees(box2d_->GetAngularVelocity());
    }
    // Orders last for one step, and are dropped only after the lines above have read them.
    body_->orders_.reset();
}

}  // namespace crumple
