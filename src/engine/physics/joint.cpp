/*
 * Keeps one Box2D joint in step with a component whose fields may change at any time. Setters,
 * moves and enabling only raise a flag; `beginStep` reads it and calls `sync`, where `wantedTie`
 * works out the two rigs and their anchors. `sync` then keeps the Box2D joint and retunes it,
 * builds another through the derived class, or releases it when there is nothing to tie. `joint_`
 * is null while the joint is slack, so code that touches it checks first.
 */
#include "engine/physics/joints.h"
#include "engine/physics/prefetch.h"
#include "engine/physics/simulation.h"
#include "engine/scene/schema.h"

namespace crumple {

void Joint::describe(Schema<Joint>& schema) {
    schema.field("connected", &Joint::connected_);
    schema.field("connectToParent", &Joint::connectToParent_);
    schema.field("anchor", &Joint::anchor_);
    schema.field("connectedAnchor", &Joint::connectedAnchor_);
    schema.field("breakForce", &Joint::breakForce_).positive();
    schema.field("collideConnected", &Joint::collideConnected_);
}

void Joint::setConnected(Body* body) {
    connected_ = body;
    noteChange();
}

void Joint::setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    noteChange();
}

void Joint::setConnectedAnchor(std::optional<Vec2> anchor) {
    connectedAnchor_ = anchor;
    noteChange();
}

// No change is noted, since neither the tie nor the Box2D joint is made from the break force.
void Joint::setBreakForce(float force) {
    breakForce_ = force;
}

void Joint::setCollideConnected(bool collide) {
    collideConnected_ = collide;
    noteChange();
}

// The parent is looked up once and the flag then dropped, so that a later `setConnected(nullptr)`
// means the world and not the parent.
void Joint::onCreated() {
    connected_ = connectedBody();
    connectToParent_ = false;
}

void Joint::onEnabled() {
    Impulses& impulses = simulation().impulses;
    if (impulses_ == Impulses::kNone) {
        impulses_ = impulses.add();
    } else {
        // The column was kept while the joint was off, so what it felt before then has to be
        // wiped.
        impulses.clear(impulses_);
    }
    simulation().joints.join(*this, seat_);
    object().watchMoves();
    noteChange();
}

// `rest_` stays, so a joint switched on again can pull its bodies back to where they first held.
void Joint::onDisabled() {
    release();
    seat_.leave();
    object().unwatchMoves();
}

void Joint::onDestroyed() {
    // Swapping in `kNone` keeps the column from being freed twice, and makes `reactionForce`
    // answer zero from here on.
    if (impulses_ != Impulses::kNone) simulation().impulses.remove(std::exchange(impulses_, Impulses::kNone));
}

Body* Joint::connectedBody() const {
    const Object* parent = object().parent();
    return !connected_ && connectToParent_ && parent ? parent->findInParents<Body>() : connected_.get();
}

// A scale of (-2, 1) gives -1. Mirrored on both axes, as (-1, -1), an object is only turned by
// half a turn, and gives 1.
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
    // Impulses of 2 and 4 along one axis in a window of 0.5 seconds make a mean force of 12.
    return impulse / window.seconds;
}

void Joint::recordImpulse(Vec2* row) const {
    // A sleeping joint keeps its last impulse, which may be from a far longer step.
    const bool working = joint_ && (joint_->GetBodyA()->IsAwake() || joint_->GetBodyB()->IsAwake());
    // Box2D multiplies the impulse by the inverse time passed in, so 1 gives the impulse itself.
    // The joint must own a column by now, as `kNone` would index far outside the row.
    row[impulses_] = working ? fromBox2d(joint_->GetReactionForce(1)) : Vec2{};
}

std::optional<Joint::Tie> Joint::wantedTie() {
    // Each handle is followed once.
    Body* const partner = connected_.get();
    Body* const lastPartner = partner_ ? partner_->get() : nullptr;
    // An empty `connected_` would otherwise mean the world. A `partner_` that is set but leads
    // nowhere shows that the body was destroyed, so the joint goes slack instead of pinning its
    // own body in place.
    if (partner_ && !lastPartner && !partner) return std::nullopt;
    // A change of partner, to or from the world included, makes the old rest pose meaningless, so
    // it is measured again below.
    if (partner ? !partner_ || lastPartner != partner : partner_.has_value()) {
        partner_ = partner ? std::optional(connected_) : std::nullopt;
        rest_.reset();
    }
    Body* ownBody = own_.get();
    if (!ownBody || !ownBody->rig_) own_ = ownBody = object().find<Body>();
    Rig* own = ownBody ? ownBody->rig_.get() : nullptr;
    Rig* other = partner ? partner->rig_.get() : &simulation().ground();
    // A joint cannot push static or kinematic bodies, so at least one side must be dynamic. Either
    // rig may also be absent for now; `beginStep` asks again at each step while there is no joint.
    if (!own || !other || own == other || (!own->isDynamic() && !other->isDynamic())) return std::nullopt;

    const Vec2 ownAnchor = limited(anchor_ * object().transform().scale(), kFarthest);
    const Transform otherFrame = partner ? partner->object().transform() : Transform();
    // A pin in the world goes along when its body is put somewhere else.
    if (!rest_ || rest_->anchor != anchor_ || (!partner && own->teleported())) {
        const b2Vec2 pin = other->box2d().GetLocalPoint(own->box2d().GetWorldPoint(toBox2d(ownAnchor)));
        // The pin is stored without the other object's scale and multiplied by it again below, so
        // it follows a later change of that scale.
        rest_ = {anchor_, otherFrame.undoScale(fromBox2d(pin)), own->box2d().GetAngle() - other->box2d().GetAngle()};
        // `Tie` does not hold the rest angle, so comparing ties could miss that it has changed.
        // Without a joint, `sync` has to build one.
        release();
    }
    const Vec2 otherAnchor = connectedAnchor_.value_or(rest_->connectedAnchor) * otherFrame.scale();
    return Tie{own, other, ownAnchor, limited(otherAnchor, kFarthest), collideConnected_};
}

void Joint::prefetch() const {
    crumple::prefetch(joint_, changed_);
    if (joint_) crumple::prefetch(*joint_);
}

void Joint::beginStep() {
    // The exchange stands first so that the flag is cleared whatever the other tests say, and
    // `holds` comes last because it casts `joint_`, which must exist.
    if (std::exchange(changed_, false) || !joint_ || !holds()) sync();
}

bool Joint::holds() {
    switch (bend_) {
        case Bend::free: return true;
        case Bend::hinge: {
            const float now = static_cast<b2RevoluteJoint*>(joint_)->GetJointAngle();
            // With limits of -10 and 10 degrees, 170 is left to the limit to pull back, but 190
            // fails: a new joint reads it as -170, the shorter way. The first test serves limits
            // wider than a turn, such as -300 to 300, where 250 is allowed.
            return (now >= least_ && now <= most_) || std::abs(now - (least_ + most_) / 2) <= kPi;
        }
        case Bend::weld: {
            auto* weld = static_cast<b2WeldJoint*>(joint_);
            const float across = weld->GetBodyB()->GetAngle() - weld->GetBodyA()->GetAngle();
            return std::abs(across - weld->GetReferenceAngle()) <= kPi;
        }
    }
    return true;
}

void Joint::sync() {
    const std::optional<Tie> tie = wantedTie();
    if (!tie) {
        // A pin to the world forgets its place when it cannot hold, and takes a new one where the
        // body is when it next can.
        if (!connected_) rest_.reset();
        return release();
    }
    if (joint_ && tie == tie_ && tune(*joint_)) return;
    release();
    tie_ = *tie;
    joint_ = build(tie_);
    // `build` leaves motors, springs and limit values to `tune`, which also sets what `holds` will
    // check.
    tune(*joint_);
}

b2Joint* Joint::make(b2JointDef& definition, const Tie& tie) {
    setOwner(definition, this);
    // The own body is B, so Box2D's joint angle is own less other, the same way round as
    // `restAngle`.
    definition.bodyA = &tie.other->box2d();
    definition.bodyB = &tie.own->box2d();
    // The ground is only a place to pin to: the scenery on it stays solid.
    definition.collideConnected = tie.collide || !connected_;
    // Box2D does not wake bodies when a joint is created, so a sleeping pair would ignore it.
    definition.bodyA->SetAwake(true);
    definition.bodyB->SetAwake(true);
    return simulation().box2d().CreateJoint(&definition);
}

void Joint::release() {
    if (joint_) simulation().box2d().DestroyJoint(std::exchange(joint_, nullptr));
}

}  // namespace crumple
