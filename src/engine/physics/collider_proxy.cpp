/*
 * Keeps each running collider present on the right rig, rebuilding only what has changed. A change
 * puts the proxy on the simulation's list once; `sync` then finds the rig and pose through
 * `followObject`, refreshes the geometry, and compares settings before it detaches and builds.
 * `detach` is the common way off a rig: it marks owner and build as out of date, so the next
 * `sync` does both again. Serials and the shared pairing revision tell the contacts when a
 * remembered pair no longer holds.
 */
#include "engine/physics/collider_proxy.h"

#include "engine/physics/simulation.h"

namespace crumple {
namespace {

/// A collider below a moving body seems to shift on it by rounding alone, but by less than this.
constexpr float kLeastShift = 1e-3f;

/// Bodies asleep where scenery appears would otherwise never notice it.
struct Waker final : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

// Turns the world offset back by the frame's rotation, using its right axis with y negated as the
// inverse turn. For a frame turned by 90 degrees the axis is (0, 1), so an object at offset (0, 1)
// ends up at (1, 0). Scale is not divided out.
Pose poseWithin(const Object& frame, const Object& object) {
    if (&frame == &object) return {};
    const Vec2 axis = frame.transform().right();
    return {rotated(object.position() - frame.position(), Vec2{axis.x, -axis.y}),
            toRadians(object.rotation() - frame.rotation())};
}

}  // namespace

void ColliderProxy::enter() {
    Simulation& sim = simulation();
    serial_ = sim.nextSerial();
    ++pairingRevision_;
    place_ = sim.nextColliderPlace();
    sim.colliders.join(*this, seat_);
    collider_.object().watchMoves();
    // Needs the serial set above, since `noteChange` ignores a proxy whose serial is 0.
    noteChange();
}

void ColliderProxy::leave() {
    detach();
    ownRig_.reset();
    seat_.leave();
    collider_.object().unwatchMoves();
    // Must follow `detach`, which notes a change itself while the serial is still set; otherwise
    // the simulation would keep this proxy on its list.
    if (std::exchange(changed_, false)) simulation().forgetChange(*this);
    serial_ = 0;
    ++pairingRevision_;
    stepped_ = false;
}

void ColliderProxy::noteChange() {
    // One that does not run is synced when it starts to.
    if (serial_ == 0 || std::exchange(changed_, true)) return;
    simulation().noteChange(*this);
}

void ColliderProxy::forgetOwner() {
    ownerKnown_ = false;
    noteChange();
}

void ColliderProxy::detach() {
    ownerKnown_ = false;
    stale_ = true;
    noteChange();
    if (!rig_) return;
    for (b2Fixture* fixture : fixtures_) rig_->box2d().DestroyFixture(fixture);
    fixtures_.clear();
    simulation().triggers.remove(*this);
    // `rig_` is null before the rig hears of the removal, and the fixtures are gone by then.
    // `settings_` and `poseOnRig_` survive, so `sync` can put the collider back where it was.
    std::exchange(rig_, nullptr)->remove(*this);
}

const Geometry& ColliderProxy::geometry() {
    const Vec2 scale = collider_.object().transform().scale();
    if (collider_.reshaped() || scale != scale_ || collider_.offset() != offset_ || !geometryKnown_) {
        scale_ = scale;
        offset_ = collider_.offset();
        geometry_.clear();
        collider_.addShapes(geometry_, scale);
        geometryKnown_ = true;
        stale_ = true;
    }
    return geometry_;
}

bool ColliderProxy::beginStep() {
    sync();
    stepped_ = true;
    // Covers a build by any `sync` since the last step, not just the one above. `stepped_` is set
    // after that one, so a collider placed and moved before its first step still counts as unmoved
    // scenery.
    return std::exchange(rebuilt_, false);
}

void ColliderProxy::sync() {
    const Object& object = collider_.object();
    const std::uint32_t revision = object.revision();
    // The exchange stands first so that the revision is stored even when the owner is unknown.
    if (std::exchange(revision_, revision) != revision || !ownerKnown_) followObject();
    geometry();
    const Settings wanted{collider_.trigger(), collider_.solidsOnly(), collider_.friction(),
                          collider_.bounce(),  object.layer(),         simulation().layersMet(object.layer())};
    if (!stale_ && wanted == settings_) return;

    // Kept because `detach` clears `rig_`. It is not null here: whatever cleared it also cleared
    // `ownerKnown_`, which sent this call through `followObject`.
    Rig* rig = rig_;
    detach();
    // Its contacts as the other kind are over.
    if (wanted.trigger != settings_.trigger) {
        // A new serial changes the key of each pair this collider is in, so the contacts end the
        // old pairs instead of carrying them over.
        serial_ = simulation().nextSerial();
        ++pairingRevision_;
    }
    settings_ = wanted;
    moveTo(*rig, poseOnRig_);
    build();
}

bool ColliderProxy::ancestryChanged() {
    // Moving bodies change their objects' places every step, and their trees hardly ever.
    if (std::exchange(treeRevision_, Object::treeRevision()) == Object::treeRevision()) return false;
    bool changed = false;
    std::size_t depth = 0;
    for (const Object* above = collider_.object().parent(); above; above = above->parent(), ++depth) {
        if (depth == ancestors_.size()) ancestors_.push_back(nullptr);
        changed |= std::exchange(ancestors_[depth], above) != above;
    }
    // Catches a chain that got shorter: with two ancestors stored and only the first left, no
    // entry differs, but depth 1 is not 2.
    changed |= depth != ancestors_.size();
    ancestors_.resize(depth);
    return changed;
}

void ColliderProxy::followObject() {
    Object& object = collider_.object();
    if (ancestryChanged() || !ownerKnown_) {
        Body* body = collider_.body();
        // A body that is being activated together with it calls again once it runs.
        Body* const owner = body && body->rig_ ? body : nullptr;
        if (body_.get() != owner) ++pairingRevision_;
        body_ = owner;
    }
    Rig& ground = simulation().ground();
    if (const Body* body = body_.get()) {
        moveTo(*body->rig_, poseWithin(body->object(), object));
        // Only after `moveTo`, which has taken the collider off its own rig if it was there.
        ownRig_.reset();
        return;
    }
    const Pose pose = Pose::of(object);
    // Scenery that moves after a step leaves the shared ground for a rig of its own, which starts
    // from the old pose. It keeps that rig until a body owns it or it stops running.
    if (rig_ == &ground && stepped_ && poseOnRig_.usable() && poseOnRig_.travelTo(pose) > kLeastShift) {
        ownRig_ = std::make_unique<Rig>(object, poseOnRig_);
    }
    ownRig_ ? moveTo(*ownRig_, {}) : moveTo(ground, pose);
}

void ColliderProxy::moveTo(Rig& rig, const Pose& pose) {
    // Nearly every collider on a moving body is where it was on it, which takes no turn to be worked out.
    if (rig_ != &rig || !(poseOnRig_ == pose || poseOnRig_.travelTo(pose) <= kLeastShift)) {
        detach();
        poseOnRig_ = pose;
        rig_ = &rig;
        rig.add(*this);
    }
    ownerKnown_ = true;
}

void ColliderProxy::build() {
    stale_ = false;
    // Set before the empty check, so that losing the last piece is reported as a rebuild too.
    rebuilt_ = true;
    built_.assign(geometry_, poseOnRig_.transform());
    if (built_.empty()) return;
    settings_.trigger ? simulation().triggers.add(*this) : createFixtures();
}

void ColliderProxy::createFixtures() {
    b2FixtureDef definition;
    setOwner(definition, this);
    definition.friction = limited(settings_.friction, 0, kFarthest);
    definition.restitution = limited(settings_.bounce, 0, kFarthest);
    // One bit per layer: index 3 gives 8.
    definition.filter.categoryBits = 1 << settings_.layer.index;
    definition.filter.maskBits = settings_.layersMet;
    b2Body& body = rig_->box2d();
    for (std::size_t i = 0; i < built_.size(); ++i) {
        definition.shape = &built_[i];
        // Box2D clones the shape, so the fixture does not depend on `built_` staying as it is.
        fixtures_.push_back(body.CreateFixture(&definition));
    }
    if (body.GetType() != b2_staticBody) return body.SetAwake(true);
    Waker waker;
    body.GetWorld()->QueryAABB(&waker, built_.bounds(body.GetTransform()));
}

bool ColliderProxy::notices(const ColliderProxy& other) const {
    if (rig_ == other.rig_ || &collider_.object() == &other.collider_.object()) return false;
    // One trigger that wants solids only is enough to silence a pair of triggers.
    if (isTrigger() && other.isTrigger() && (settings_.solidsOnly || other.settings_.solidsOnly)) return false;
    return LayerMask{settings_.layersMet}.has(other.settings_.layer);
}

}  // namespace crumple
