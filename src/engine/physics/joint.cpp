#include "engine/physics/joints.h"
#include "engine/physics/prefetch.h"
#include "engine/physics/simulation.h"
#include "engine/scene/schema.h"

namespace crumple {

void Joint::describe(Schema<Joint>& schema) {
    schema.field("connected", &Joint::connected);
    schema.field("connectToParent", &Joint::connectToParent);
    schema.field("anchor", &Joint::anchor);
    schema.field("connectedAnchor", &Joint::connectedAnchor);
    schema.field("breakForce", &Joint::breakForce).positive();
    schema.field("collideConnected", &Joint::collideConnected);
}

void Joint::onCreated() {
    connected = connectedBody();
    connectToParent = false;
}

void Joint::onEnabled() {
    Impulses& impulses = simulation().impulses;
    if (impulses_ == Impulses::kNone) {
        impulses_ = impulses.add();
    } else {
        impulses.clear(impulses_);
    }
    simulation().joints.join(*this, seat_);
}

void Joint::onDisabled() {
    release();
    seat_.leave();
}

void Joint::onDestroyed() {
    if (impulses_ != Impulses::kNone) simulation().impulses.remove(std::exchange(impulses_, Impulses::kNone));
}

Body* Joint::connectedBody() const {
    const Object* parent = object().parent();
    return !connected && connectToParent && parent ? parent->findInParents<Body>() : connected.get();
}

float Joint::handedness() const {
    const Vec2 scale = object().transform().scale();
    return scale.x * scale.y < 0 ? -1 : 1;
}

Vec2 Joint::reactionForce() const {
    const SubSteps& window = simulation().forceWindow();
    Vec2 impulse;
    if (impulses_ == Impulses::kNone) return impulse;
    const Impulses& impulses = simulation().impulses;
    for (std::uint64_t i = window.first; i < window.end(); ++i) impulse += impulses.at(i, impulses_);
    return impulse / window.seconds;
}

void Joint::recordImpulse(Vec2* row) const {
    // A sleeping joint keeps its last impulse, which may be from a far longer step.
    const bool working = joint_ && (joint_->GetBodyA()->IsAwake() || joint_->GetBodyB()->IsAwake());
    row[impulses_] = working ? fromBox2d(joint_->GetReactionForce(1)) : Vec2{};
}

std::optional<Joint::Tie> Joint::wantedTie() {
    // Each handle is followed once: a step syncs every joint.
    Body* const partner = connected.get();
    Body* const lastPartner = partner_ ? partner_->get() : nullptr;
    if (partner_ && !lastPartner && !partner) return std::nullopt;
    if (partner ? !partner_ || lastPartner != partner : partner_.has_value()) {
        partner_ = partner ? std::optional(connected) : std::nullopt;
        rest_.reset();
    }
    Body* ownBody = own_.get();
    if (!ownBody || !ownBody->rig_) own_ = ownBody = object().find<Body>();
    Rig* own = ownBody ? ownBody->rig_.get() : nullptr;
    Rig* other = partner ? partner->rig_.get() : &simulation().ground();
    if (!own || !other || own == other || (!own->isDynamic() && !other->isDynamic())) return std::nullopt;

    const Vec2 ownAnchor = limited(anchor * object().transform().scale(), kFarthest);
    const Transform otherFrame = partner ? partner->object().transform() : Transform();
    // A pin in the world goes along when its body is put somewhere else.
    if (!rest_ || rest_->anchor != anchor || (!partner && own->teleported())) {
        const b2Vec2 pin = other->box2d().GetLocalPoint(own->box2d().GetWorldPoint(toBox2d(ownAnchor)));
        rest_ = {anchor, otherFrame.undoScale(fromBox2d(pin)), own->box2d().GetAngle() - other->box2d().GetAngle()};
        release();
    }
    const Vec2 otherAnchor = connectedAnchor.value_or(rest_->connectedAnchor) * otherFrame.scale();
    return Tie{own, other, ownAnchor, limited(otherAnchor, kFarthest), collideConnected};
}

void Joint::prefetch() const {
    // The settings of each kind lie behind those that all of them share.
    constexpr std::size_t kLargest = std::max({sizeof(HingeJoint), sizeof(FixedJoint), sizeof(WheelJoint)});
    const auto* bytes = reinterpret_cast<const char*>(this);
    for (std::size_t line = 0; line < kLargest; line += kCacheLine) __builtin_prefetch(bytes + line);
    __builtin_prefetch(bytes + kLargest - 1);
    if (joint_) crumple::prefetch(*joint_);
}

void Joint::prefetchBodies() const {
    if (const Body* own = own_.get()) crumple::prefetch(own->rig_);
    if (const Body* other = connected.get()) crumple::prefetch(other->rig_);
}

void Joint::sync() {
    const std::optional<Tie> tie = wantedTie();
    if (!tie) {
        if (!connected) rest_.reset();
        return release();
    }
    if (joint_ && tie == tie_ && tune(*joint_)) return;
    release();
    tie_ = *tie;
    joint_ = build(tie_);
    tune(*joint_);
}

b2Joint* Joint::make(b2JointDef& definition, const Tie& tie) {
    setOwner(definition, this);
    definition.bodyA = &tie.other->box2d();
    definition.bodyB = &tie.own->box2d();
    // The ground is only a place to pin to: the scenery on it stays solid.
    definition.collideConnected = tie.collide || !connected;
    definition.bodyA->SetAwake(true);
    definition.bodyB->SetAwake(true);
    return simulation().box2d().CreateJoint(&definition);
}

void Joint::release() {
    if (joint_) simulation().box2d().DestroyJoint(std::exchange(joint_, nullptr));
}

}  // namespace crumple
