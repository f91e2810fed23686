/*
 * Gives the hinge, the weld and the wheel their Box2D form. `build` fixes what goes into a
 * definition, such as anchors, the reference angle and the axis, while `tune` passes on what a
 * living joint can still take. `tune` also records through `watchBend` what later steps must
 * check, and returns false when only a new joint will do. On the way, degrees become radians, and
 * the signs of a mirrored object are flipped.
 */
#include "engine/physics/joints.h"

#include "engine/physics/rig.h"
#include "engine/scene/schema.h"

namespace crumple {

CRUMPLE_COMPONENT(HingeJoint);
CRUMPLE_COMPONENT(FixedJoint);
CRUMPLE_COMPONENT(WheelJoint);

namespace {

constexpr float kTurn = 2 * kPi;

/// Box2D counts whole turns, so a body at 350 degrees would be wrenched all the way back to a limit of 10.
float wholeTurnsIn(float radians) {
    // To the nearest turn: 350 degrees gives 360, and 170 gives 0.
    return kTurn * std::round(radians / kTurn);
}

float middleOf(const std::array<float, 2>& range) {
    return (range[0] + range[1]) / 2;
}

template <class Motorised>
void drive(Motorised& joint, const Motor& motor, float handedness) {
    joint.EnableMotor(motor.enabled && motor.maxTorque > 0);
    // On a mirrored object, 90 degrees a second becomes a quarter turn a second the other way.
    joint.SetMotorSpeed(handedness * limited(toRadians(motor.speed), -kFarthest, kFarthest));
    joint.SetMaxMotorTorque(limited(motor.maxTorque, 0, kStrongest));
}

}  // namespace

void Motor::describe(Schema<Motor>& schema) {
    schema.field("speed", &Motor::speed);
    schema.field("maxTorque", &Motor::maxTorque);
    schema.field("enabled", &Motor::enabled);
}

void HingeJoint::describe(Schema<HingeJoint>& schema) {
    schema.inherit<Joint>();
    schema.field("limits", &HingeJoint::limits_);
    schema.field("motor", &HingeJoint::motor_);
}

void HingeJoint::setLimits(float min, float max) {
    limits_ = {min, max};
    noteChange();
}

void HingeJoint::setMotor(const Motor& motor) {
    motor_ = motor;
    noteChange();
}

// Read from the objects and not from Box2D's joint, so it answers even while the joint is slack.
// The world counts as rotation 0.
float HingeJoint::angle() const {
    const Body* other = connectedBody();
    return handedness() * angleBetween(other ? other->object().rotation() : 0, object().rotation());
}

std::optional<std::array<float, 2>> HingeJoint::range() const {
    if (!limits_) return std::nullopt;
    const float hand = handedness();
    const float a = hand * limited(toRadians((*limits_)[0]), -kTurn, kTurn);
    const float b = hand * limited(toRadians((*limits_)[1]), -kTurn, kTurn);
    // Mirroring swaps the ends: -20 to 45 becomes 20 and -45, and is put back in order as -45 to
    // 20. Box2D requires the lower limit first.
    return std::array{std::min(a, b), std::max(a, b)};
}

b2Joint* HingeJoint::build(const Tie& tie) {
    b2RevoluteJointDef definition;
    definition.localAnchorA = toBox2d(tie.otherAnchor);
    definition.localAnchorB = toBox2d(tie.ownAnchor);
    if (const auto allowed = range()) {
        const float across = tie.own->box2d().GetAngle() - tie.other->box2d().GetAngle();
        // Starts the joint within half a turn of the middle of its range. With limits of -10 and
        // 10 and the bodies 350 degrees apart, the reference is 360 and the hinge reads -10.
        // Without limits whole turns do not matter, and the reference stays 0.
        definition.referenceAngle = wholeTurnsIn(across - middleOf(*allowed));
    }
    return make(definition, tie);
}

bool HingeJoint::tune(b2Joint& joint) {
    auto& hinge = static_cast<b2RevoluteJoint&>(joint);
    drive(hinge, motor_, handedness());
    const auto allowed = range();
    hinge.EnableLimit(allowed.has_value());
    if (!allowed) {
        watchBend(Bend::free);
        return true;
    }
    const auto [least, most] = *allowed;
    hinge.SetLimits(least, most);
    // Must come before `holds`, which judges the angle by the values set here.
    watchBend(Bend::hinge, least, most);
    return holds();
}

b2Joint* FixedJoint::build(const Tie& tie) {
    b2WeldJointDef definition;
    definition.localAnchorA = toBox2d(tie.otherAnchor);
    definition.localAnchorB = toBox2d(tie.ownAnchor);
    const float across = tie.own->box2d().GetAngle() - tie.other->box2d().GetAngle();
    // Keeps the rest angle but adds the turns made since. With a rest angle of 0 and the bodies
    // now 725 degrees apart, the reference is 720, so the weld pulls back 5 degrees and not two
    // turns.
    definition.referenceAngle = restAngle() + wholeTurnsIn(across - restAngle());
    return make(definition, tie);
}

// A weld has no settings of its own to pass on; a new anchor or body shows in the tie. All that is
// left to ask is whether it has turned too far.
bool FixedJoint::tune(b2Joint& /*joint*/) {
    watchBend(Bend::weld);
    return holds();
}

void WheelJoint::describe(Schema<WheelJoint>& schema) {
    schema.inherit<Joint>();
    schema.field("axis", &WheelJoint::axis_);
    schema.field("stiffness", &WheelJoint::stiffness_);
    schema.field("damping", &WheelJoint::damping_);
    schema.field("travel", &WheelJoint::travel_);
    schema.field("motor", &WheelJoint::motor_);
}

void WheelJoint::setAxis(Vec2 axis) {
    axis_ = axis;
    noteChange();
}

void WheelJoint::setStiffness(float stiffness) {
    stiffness_ = stiffness;
    noteChange();
}

void WheelJoint::setDamping(float damping) {
    damping_ = damping;
    noteChange();
}

void WheelJoint::setTravel(float travel) {
    travel_ = travel;
    noteChange();
}

void WheelJoint::setMotor(float speed, float maxTorque) {
    // Whether the motor is on is kept, so a new speed does not start one that was switched off.
    motor_ = {speed, maxTorque, motor_.enabled};
    noteChange();
}

void WheelJoint::setMotorEnabled(bool on) {
    motor_.enabled = on;
    noteChange();
}

b2Joint* WheelJoint::build(const Tie& tie) {
    // Remembered because Box2D takes the axis only in the definition; `tune` compares it to see
    // whether a new joint is needed.
    builtAxis_ = axis_;
    // Mirroring flips the sideways part: an axis of (3, 4) becomes (-0.6, 0.8).
    const Vec2 direction = normalized(limited(axis_, kFarthest)) * Vec2{handedness(), 1};
    b2WheelJointDef definition;
    definition.localAnchorA = toBox2d(tie.otherAnchor);
    definition.localAnchorB = toBox2d(tie.ownAnchor);
    // Box2D needs a direction here, so an axis without one falls back to straight up.
    definition.localAxisA = toBox2d(direction == Vec2{} ? Vec2{0, 1} : direction);
    definition.enableLimit = true;
    return make(definition, tie);
}

bool WheelJoint::tune(b2Joint& joint) {
    auto& wheel = static_cast<b2WheelJoint&>(joint);
    const float play = limited(travel_, 0, kFarthest);
    // A travel of 0.25 allows -0.25 to 0.25 along the axis. A negative travel counts as 0, which
    // leaves no play, and so the limits stay in order.
    wheel.SetLimits(-play, play);
    wheel.SetStiffness(limited(stiffness_, 0, kStrongest));
    wheel.SetDamping(limited(damping_, 0, kStrongest));
    drive(wheel, motor_, handedness());
    // A wheel may turn without end, so no angle calls for a new joint.
    watchBend(Bend::free);
    return axis_ == builtAxis_;
}

}  // namespace crumple
