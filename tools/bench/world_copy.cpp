#include "bench/world_copy.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/physics/simulation.h"

namespace crumple {
namespace {

using Bodies = std::unordered_map<const b2Body*, b2Body*>;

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
    if (source.GetType() == b2_dynamicBody) body->SetMassData(&mass);
    // Setting the mass wakes it.
    body->SetAwake(source.IsAwake());
    return body;
}

template <class Definition, class Kind>
void tieAnchors(Definition& definition, Kind& joint, const Bodies& bodies) {
    definition.bodyA = bodies.at(joint.GetBodyA());
    definition.bodyB = bodies.at(joint.GetBodyB());
    definition.collideConnected = joint.GetCollideConnected();
    definition.localAnchorA = joint.GetLocalAnchorA();
    definition.localAnchorB = joint.GetLocalAnchorB();
}

/// Both kinds that turn or slide have a motor and limits.
template <class Definition, class Kind>
void copyMotor(Definition& definition, const Kind& joint) {
    definition.enableMotor = joint.IsMotorEnabled();
    definition.motorSpeed = joint.GetMotorSpeed();
    definition.maxMotorTorque = joint.GetMaxMotorTorque();
    definition.enableLimit = joint.IsLimitEnabled();
}

void copyJoint(b2World& world, b2Joint& source, const Bodies& bodies) {
    switch (source.GetType()) {
        case e_revoluteJoint: {
            auto& hinge = static_cast<b2RevoluteJoint&>(source);
            b2RevoluteJointDef definition;
            tieAnchors(definition, hinge, bodies);
            copyMotor(definition, hinge);
            definition.referenceAngle = hinge.GetReferenceAngle();
            definition.lowerAngle = hinge.GetLowerLimit();
            definition.upperAngle = hinge.GetUpperLimit();
            world.CreateJoint(&definition);
            return;
        }
        case e_weldJoint: {
            auto& weld = static_cast<b2WeldJoint&>(source);
            b2WeldJointDef definition;
            tieAnchors(definition, weld, bodies);
            definition.referenceAngle = weld.GetReferenceAngle();
            definition.stiffness = weld.GetStiffness();
            definition.damping = weld.GetDamping();
            world.CreateJoint(&definition);
            return;
        }
        case e_wheelJoint: {
            auto& wheel = static_cast<b2WheelJoint&>(source);
            b2WheelJointDef definition;
            tieAnchors(definition, wheel, bodies);
            copyMotor(definition, wheel);
            definition.localAxisA = wheel.GetLocalAxisA();
            definition.lowerTranslation = wheel.GetLowerLimit();
            definition.upperTranslation = wheel.GetUpperLimit();
            definition.stiffness = wheel.GetStiffness();
            definition.damping = wheel.GetDamping();
            world.CreateJoint(&definition);
            return;
        }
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
    for (const b2Body* body = source.GetBodyList(); body; body = body->GetNext()) {
        bodies.emplace(body, copyBody(*world, *body));
    }
    for (b2Joint* joint = source.GetJointList(); joint; joint = joint->GetNext()) copyJoint(*world, *joint, bodies);
    return world;
}

void stepWorld(b2World& world, int subSteps, float subStepSeconds) {
    for (int i = 0; i < subSteps; ++i) {
        world.Step(subStepSeconds, Simulation::kVelocityIterations, Simulation::kPositionIterations);
    }
    world.ClearForces();
}

}  // namespace crumple
