/*
 * Rebuilds a Box2D world inside a new one, reading the source without stepping it. Settings come
 * first, then bodies with their fixtures, then joints, because a joint's definition must name two
 * bodies that already exist; a map from each old body to its new one links the two passes. For
 * joints, an overload of `definitionOf` fills in what is peculiar to the kind, and `copyAs` adds
 * what the kinds share. `stepWorld` advances a world, copied or not, by a run of equal sub-steps.
 */
#include "bench/world_copy.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/physics/simulation.h"

namespace crumple {
namespace {

using Bodies = std::unordered_map<const b2Body*, b2Body*>;

// The order counts: fixtures change the mass, and the mass can change whether the body is awake,
// so each is settled after what disturbs it. User data is not carried over, so nothing in the copy
// leads back to what is attached to the source's bodies.
b2Body* copyBody(b2World& world, const b2Body& source) {
    b2BodyDef definition;
    definition.type = source.GetType();
    definition.position = source.GetPosition();
    definition.angle = source.GetAngle();
    definition.linearVelocity = source.GetLinearVelocity();
    definition.angularVelocity = source.GetAngularVelocity();
    definition.linearDamping = source.GetLinearDamping();
    definition.angularDamping = source.GetAngularDamping();
    definition.allowSleep = source.IsSleepingAllowed();
    definition.awake = source.IsAwake();
    definition.fixedRotation = source.IsFixedRotation();
    definition.bullet = source.IsBullet();
    definition.enabled = source.IsEnabled();
    definition.gravityScale = source.GetGravityScale();
    b2Body* body = world.CreateBody(&definition);
    for (const b2Fixture* fixture = source.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        b2FixtureDef piece;
        // `CreateFixture` clones the shape, so the two worlds share none.
        piece.shape = fixture->GetShape();
        piece.friction = fixture->GetFriction();
        piece.restitution = fixture->GetRestitution();
        piece.restitutionThreshold = fixture->GetRestitutionThreshold();
        piece.density = fixture->GetDensity();
        piece.isSensor = fixture->IsSensor();
        piece.filter = fixture->GetFilterData();
        body->CreateFixture(&piece);
    }
    b2MassData mass;
    source.GetMassData(&mass);
    // Each fixture with a density makes Box2D work the mass out again from the shapes, so a mass
    // that was set by hand must be put back after the last fixture. Box2D ignores this call for
    // bodies that are not dynamic.
    if (source.GetType() == b2_dynamicBody) body->SetMassData(&mass);
    // Setting the mass wakes it.
    body->SetAwake(source.IsAwake());
    return body;
}

/// Both kinds that turn or slide have a motor and limits.
template <class Definition, class Kind>
void copyMotor(Definition& definition, const Kind& joint) {
    // Hinges and wheels name these members alike but share no base class that has them, hence the
    // template. The bounds of the limits are named differently, so each `definitionOf` copies its
    // own.
    definition.enableMotor = joint.IsMotorEnabled();
    definition.motorSpeed = joint.GetMotorSpeed();
    definition.maxMotorTorque = joint.GetMaxMotorTorque();
    definition.enableLimit = joint.IsLimitEnabled();
}

b2RevoluteJointDef definitionOf(const b2RevoluteJoint& hinge) {
    b2RevoluteJointDef definition;
    copyMotor(definition, hinge);
    // Taken from the joint and not from how the bodies lie now. With a reference of 0 and bodies
    // 30 degrees apart, the copy also starts at 30 degrees; a reference taken afresh would call
    // that 0 and shift the limits.
    definition.referenceAngle = hinge.GetReferenceAngle();
    definition.lowerAngle = hinge.GetLowerLimit();
    definition.upperAngle = hinge.GetUpperLimit();
    return definition;
}

b2WeldJointDef definitionOf(const b2WeldJoint& weld) {
    b2WeldJointDef definition;
    // The angle that the weld pulls back to, so one that is bent at the moment stays under strain
    // in the copy.
    definition.referenceAngle = weld.GetReferenceAngle();
    definition.stiffness = weld.GetStiffness();
    definition.damping = weld.GetDamping();
    return definition;
}

b2WheelJointDef definitionOf(const b2WheelJoint& wheel) {
    b2WheelJointDef definition;
    copyMotor(definition, wheel);
    // The axis is in body A's own frame, so it holds however that body is turned. The limits are
    // lengths along it, not angles as on a hinge.
    definition.localAxisA = wheel.GetLocalAxisA();
    definition.lowerTranslation = wheel.GetLowerLimit();
    definition.upperTranslation = wheel.GetUpperLimit();
    definition.stiffness = wheel.GetStiffness();
    definition.damping = wheel.GetDamping();
    return definition;
}

template <class Kind>
void copyAs(b2World& world, b2Joint& source, const Bodies& bodies) {
    // The cast is unchecked: `Kind` must match the joint's type, which the switch in `copyJoint`
    // sees to.
    auto& joint = static_cast<Kind&>(source);
    auto definition = definitionOf(joint);
    // `at` throws if a body was not copied, so this may run only once the map holds every body.
    definition.bodyA = bodies.at(joint.GetBodyA());
    definition.bodyB = bodies.at(joint.GetBodyB());
    definition.collideConnected = joint.GetCollideConnected();
    definition.localAnchorA = joint.GetLocalAnchorA();
    definition.localAnchorB = joint.GetLocalAnchorB();
    world.CreateJoint(&definition);
}

void copyJoint(b2World& world, b2Joint& source, const Bodies& bodies) {
    switch (source.GetType()) {
        case e_revoluteJoint: return copyAs<b2RevoluteJoint>(world, source, bodies);
        case e_weldJoint: return copyAs<b2WeldJoint>(world, source, bodies);
        case e_wheelJoint: return copyAs<b2WheelJoint>(world, source, bodies);
        // Leaving a joint out would give a world that moves differently, so an unlisted kind stops
        // the copy. Supporting another takes a case here and an overload of `definitionOf`.
        default: throw std::logic_error("the world holds a kind of joint that the benchmark cannot copy");
    }
}

}  // namespace

std::unique_ptr<b2World> copyWorld(b2World& source) {
    auto world = std::make_unique<b2World>(source.GetGravity());
    world->SetAllowSleeping(source.GetAllowSleeping());
    world->SetWarmStarting(source.GetWarmStarting());
    world->SetContinuousPhysics(source.GetContinuousPhysics());
    world->SetSubStepping(source.GetSubStepping());
    world->SetAutoClearForces(source.GetAutoClearForces());
    Bodies bodies;
    // Box2D puts each new body at the head of its list, so the copy's list runs in the opposite
    // order.
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        bodies.emplace(body, copyBody(*world, *body));
    }
    for (b2Joint* joint = source.GetJointList(); joint; joint = joint->GetNext()) copyJoint(*world, *joint, bodies);
    return world;
}

void stepWorld(b2World& world, int subSteps, float subStepSeconds) {
    for (int i = 0; i < subSteps; ++i) {
        // The time is that of one sub-step, not of the whole: 4 sub-steps of 0.005 s advance the
        // world by 0.02 s.
        world.Step(subStepSeconds, Simulation::kVelocityIterations, Simulation::kPositionIterations);
    }
    // Where the world does not clear forces by itself, they act in each sub-step and must not last
    // into the next call.
    world.ClearForces();
}

}  // namespace crumple
