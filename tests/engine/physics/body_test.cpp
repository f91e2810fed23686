/*
 * Puts bodies and colliders through forces, moves, nesting, shape changes, broken numbers and
 * queries, and compares the outcome with figures worked out by hand. A test spawns objects from
 * text, changes them through their components or transforms, and runs frames so that fixed steps
 * of 0.02 s carry the change into the simulation. Results are then read from the objects'
 * placement, the body's velocities or a ContactLog. Two tests look elsewhere: one inspects the
 * Box2D fixture through ColliderProxy, and one casts rays and overlaps while time stands still.
 */
#include "engine/physics/collider_proxy.h"
#include "engine/physics/physics_test.h"

namespace crumple {

CRUMPLE_COMPONENT(ContactLog);

namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, AForceActsForOneStepAndTurnsAboutTheCentroid) {
    Object& object =
        spawn("{Body: {mass: 2, inertia: 0.5, gravityScale: 0, angularDrag: 0}, BoxCollider: {offset: [3, 0]}}");
    Body& body = object.get<Body>();
    // The centre of mass is read before a step has run, so the new position must already count: 10
    // plus the offset of 3.
    object.setPosition({10, 0});
    EXPECT_NEAR(body.centreOfMass().x, 13, 1e-4);

    // The point is 1 to the right of the centroid, so the torque is 100. One step gives 100 * 0.02
    // / 2 = 1 unit and 100 * 0.02 / 0.5 = 4 radians per second; a force that lasted the whole 0.5
    // s would give 25 times as much.
    body.addForceAt({0, 100}, {14, 0});
    runSeconds(0.5f);
    EXPECT_NEAR(body.velocity().y, 100 * 0.02 / 2, 1e-3);
    EXPECT_NEAR(toRadians(body.angularVelocity()), 100 * 0.02 / 0.5, 0.02);
}

TEST_F(Bodies, KeepTheirMassThroughChangesOfTypeAndShape) {
    Object& object = spawn("{Body: {type: kinematic, mass: 4, gravityScale: 0, angularDrag: 0}, BoxCollider: {}}");
    Body& body = object.get<Body>();
    body.setInertia(2);
    // A force on a kinematic body must be dropped, not saved up: kept until the body turns
    // dynamic, it would add 1000 * 0.02 / 4 = 5 to the speed.
    body.addForce({1000, 0});
    runFrames(3);
    body.setKinematic(false);
    runFrames(3);
    // The new shape must not bring a mass or inertia of its own: 200 * 0.02 / 4 and 100 * 0.02 / 2
    // come to 1 only with the values that were set.
    object.get<BoxCollider>().setSize({3, 3});
    body.addForce({200, 0});
    body.addTorque(100);
    runFrames(3);
    EXPECT_NEAR(body.velocity().x, 1, 1e-3);
    EXPECT_NEAR(toRadians(body.angularVelocity()), 1, 1e-3);
}

TEST_F(Bodies, AMoveArrivesTheShortWayAndStops) {
    Object& object = spawn("{Body: {gravityScale: 0}, BoxCollider: {}}");
    // -270 and 90 are the same heading, a quarter turn away. The half second leaves steps to spare
    // after the arrival, so a leftover speed would show as a drift past the target.
    object.get<Body>().moveRotation(-270);
    object.get<Body>().movePosition({1, 0});
    runSeconds(0.5f);
    EXPECT_NEAR(object.rotation(), 90, 0.2);
    EXPECT_NEAR(object.position().x, 1, 1e-3);
}

TEST_F(Bodies, AreDrawnAtAnEvenPaceEvenWhenNested) {
    Object& parent = spawn("{Body: {gravityScale: 0}, children: [{position: [0, 5], Body: {gravityScale: 0}}]}");
    parent.get<Body>().setVelocity({6, 0});
    runFrames(3);
    for (const float scale : {1.0f, 0.25f}) {
        gameTime().setScaleAndStep(scale);
        runFrames(3);
        // A frame lasts 1/60 s and a step 0.02 s, so some frames hold no step. Positions taken
        // straight from the steps would advance by 0 or 0.12, where an even pace needs 6 / 60 =
        // 0.1 in each frame.
        for (int i = 0; i < 12; ++i) {
            const float before = parent.position().x;
            runFrames();
            EXPECT_NEAR(parent.position().x - before, 0.1f * scale, 1e-3);
        }
    }
    EXPECT_LT(distance(parent.child(0).position(), Vec2(0, 5)), 1e-4);

    // The parent's velocity left the child's body where it was, but a move made by game code takes
    // the child along: 5 + 20 = 25.
    parent.setPosition(parent.position() + Vec2{0, 20});
    runFrames(3);
    EXPECT_NEAR(parent.position().y, 20, 1e-3);
    EXPECT_NEAR(parent.child(0).position().y, 25, 1e-3);
}

TEST_F(Bodies, NestedBelowABodyThatCameLaterKeepTheirPlaceAndTakeUpAMoveMadeInAStep) {
    spawnFloor();
    Object& child = spawn("{position: [0, 3], Body: {gravityScale: 0}, BoxCollider: {}, ContactLog: {}}");
    Object& parent = spawn("{position: [0, 8], Body: {gravityScale: 0}}");
    runFrames(3);
    // The child's body was there first, so placing the parent drags the child after it has been placed.
    child.setParent(&parent);
    parent.get<Body>().setVelocity({6, 0});
    child.get<Body>().setVelocity({0, -4});
    int hits = 0;
    child.get<ContactLog>().onHit = [&](const Collision&) {
        // This runs while a step is under way, so the place set here must not be overwritten by
        // the simulated one when the step ends.
        if (hits++ == 0) child.setPosition({-5, 3});
    };
    // The child falls 2.5 at speed 4, about 38 frames; the cap of 60 ends the loop if the hit
    // never comes.
    for (int frame = 0; frame < 60 && hits == 0; ++frame) {
        ASSERT_NEAR(child.position().x, 0, 1e-4);
        runFrames();
    }
    ASSERT_EQ(hits, 1);
    EXPECT_NEAR(child.position().x, -5, 1e-4);
    // The tolerance leaves room for one more step at speed 4, which is 0.08.
    EXPECT_NEAR(child.position().y, 3, 0.1);
    EXPECT_GT(parent.position().x, 3);
    runFrames(3);
    EXPECT_NEAR(child.position().x, -5, 1e-4);
}

TEST_F(Bodies, AnimatedSceneryPushesAtItsOwnSpeedAlsoAsSlowMotionBegins) {
    // Six frames last as long as five steps, so six leads try each phase that the start of slow
    // motion can have between frames and steps.
    for (int lead = 0; lead < 6; ++lead) {
        SCOPED_TRACE(lead);
        gameTime().setScaleAndStep(1);
        Object& glove = spawn("{position: [-3, 0], BoxCollider: {}}");
        Object& crate = spawn("{Body: {gravityScale: 0, fixedRotation: true}, BoxCollider: {}}");
        runFrames(30 + lead);
        slide(glove, {20, 0}, 12);
        // The glove has no Body, so its speed has to come from its distance and time. A distance
        // from one time scale over a step from the other would be wrong by a factor of 4.
        gameTime().setScaleAndStep(0.25f);
        slide(glove, {20, 0}, 6);
        EXPECT_NEAR(crate.get<Body>().velocity().x, 20, 1.5);
        glove.destroy();
        crate.destroy();
    }
}

TEST_F(Bodies, SlideOverAConcavePolygonWithoutCatching) {
    // The notches underneath and the faint crests put cuts right up to the surface.
    spawn(
        R"(PolygonCollider: {friction: 0, points: [[-5, 0], [4, 0.04], [8, 0.05], [12, 0.05], [16, 0.04], [40, 0], [40, 9],
        [42, 9], [42, -3], [16, -3], [14, -0.6], [12, -3], [10, -0.6], [8, -3], [6, -0.6], [4, -3], [-5, -3]]})");
    Object& sled =
        spawn("{position: [0, 0.3], Body: {gravityScale: 20, fixedRotation: true}, BoxCollider: {size: 0.5}}");
    runSeconds(0.3f);
    // Gravity of 20 times the usual has pressed the sled onto the surface by now. In one second it
    // passes the three notches and the crests between x = 4 and 16; friction is 0, so a marked
    // loss of speed means a catch.
    sled.get<Body>().setVelocity({20, 0});
    runSeconds(1);
    EXPECT_NEAR(sled.get<Body>().velocity().x, 20, 1);
    EXPECT_NEAR(sled.position().y, 0.3, 0.05);
}

TEST_F(Bodies, SurviveAnyNumber) {
    spawnFloor();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const float bad : {0.0f, 1e-9f, -2.0f, 9e4f, 1e30f, infinity, std::nanf("")}) {
        SCOPED_TRACE(bad);
        // One polygon has all its points on a line, the other crosses itself and repeats a point,
        // so the shapes are degenerate before the first abuse.
        Object& object = spawn(R"({Body: {}, BoxCollider: {}, CircleCollider: {trigger: true}, CapsuleCollider: {},
            PolygonCollider: [{points: [[0, 0], [1, 1], [2, 2]]}, {points: [[0, 0], [2, 2], [2, 0], [0, 2], [0, 2]]}],
            children: [{Body: {}, BoxCollider: {}, HingeJoint: {connectToParent: true}, WheelJoint: {}, FixedJoint: {}}]})");
        Body& body = object.get<Body>();
        Object& child = object.child(0);
        const std::function<void()> abuses[] = {
            [&] { object.get<BoxCollider>().setSize(Vec2(bad)), object.get<CapsuleCollider>().setSize(Vec2(bad)); },
            [&] {
                // The inner assignment also writes the drag field, and its value is what goes to
                // setFriction().
                object.get<CircleCollider>().setRadius(bad), object.get<BoxCollider>().setFriction(body.drag = bad);
            },
            [&] { body.addForceAt(Vec2(bad), Vec2(bad, 1)), body.addImpulseAt(Vec2(bad), {}), body.addTorque(bad); },
            [&] { body.setMass(bad), body.setInertia(bad), body.setGravityScale(bad), body.moveRotation(bad); },
            [&] { child.get<HingeJoint>().setLimits(1, bad), child.get<WheelJoint>().setTravel(bad); },
            [&] { child.get<HingeJoint>().setAnchor(Vec2(bad)), child.get<BoxCollider>().setOffset(Vec2(bad)); },
            [&] {
                object.setLocalScale({bad, 1});
            },
            [&] { object.setPosition(Vec2(bad)), child.setRotation(bad); },
        };
        // The abuses pile up on one object. Frames run after each, so that the simulation meets a
        // value before the next one covers it up.
        for (const auto& abuse : abuses) {
            abuse();
            runFrames(3);
            physics().linecast({}, Vec2(bad));
            physics().overlapCircle(Vec2(bad), bad);
            EXPECT_TRUE(isFinite(body.velocity()));
        }
        object.destroy();
    }
    // A fresh crate shows whether a bad value has leaked from the destroyed objects into the
    // shared world: it must come to rest with its centre at 0.5.
    Object& crate = spawnCrate();
    runSeconds(1);
    EXPECT_NEAR(crate.position().y, 0.5, 0.03) << "the world is as sound as before";
}

TEST_F(Bodies, AColliderThatMovesOnItsBodyIsSolidWhereItHasGone) {
    struct Case {
        Vec2 zone;
        Vec2 position;
        float rotation;
    };
    // Both zones start clear of the plank, which covers x -2 to 2 and y -0.1 to 0.1. Moved by 4 it
    // reaches the first; turned by 90 it covers y -2 to 2 and reaches the one at 1.5.
    for (const Case c : {Case{{4, 0}, {4, 0}, 0}, {{0, 1.5f}, {}, 90}}) {
        SCOPED_TRACE(c.rotation);
        Object& body = spawn("{Body: {gravityScale: 0}, children: [{name: Plank, BoxCollider: {size: [4, 0.2]}}]}");
        Object& zone = spawn("{CircleCollider: {radius: 0.3, trigger: true}}");
        zone.setPosition(c.zone);
        const ContactLog& log = zone.add<ContactLog>();
        runFrames(2);
        ASSERT_THAT(log.events, testing::IsEmpty());
        body.child(0).setLocalPosition(c.position);
        body.child(0).setLocalRotation(c.rotation);
        runFrames(2);
        EXPECT_THAT(log.events, testing::ElementsAre("enter Plank"));
        body.destroy();
        zone.destroy();
    }
}

TEST_F(Bodies, WhatIsBuiltForAColliderOnAMovingBodyFollowsEveryChangeThatGameCodeMakes) {
    struct Case {
        std::string_view change;
        std::function<void(Object& holder, Object& box)> make;
        Vec2 lower;  ///< Of what is built, on the body.
        Vec2 upper;
        std::string_view layer = "Default";
    };
    // Writes through the type's field table, past the setter, so fieldsChanged() is what tells the
    // component.
    const auto write = [](Component& component, std::string_view name, Vec2 value) {
        *component.type().fields().find(name)->as<Vec2>(&component) = value;
        component.fieldsChanged();
    };
    const Case cases[] = {
        {"nothing", [](Object&, Object&) {}, {-1, -0.5f}, {1, 0.5f}},
        {"a setter",
         [](Object&, Object& box) {
             box.get<BoxCollider>().setSize({3, 1});
         },
         {-1.5f, -0.5f},
         {1.5f, 0.5f}},
        {"the offset",
         [](Object&, Object& box) {
             box.get<BoxCollider>().setOffset({1, 0});
         },
         {0, -0.5f},
         {2, 0.5f}},
        {"a field by name",
         [&](Object&, Object& box) {
             write(box.get<BoxCollider>(), "size", {3, 1});
         },
         {-1.5f, -0.5f},
         {1.5f, 0.5f}},
        {"its place on the body",
         [](Object&, Object& box) {
             box.setLocalPosition({0, 2});
         },
         {-1, 1.5f},
         {1, 2.5f}},
        {"a turn on the body", [](Object&, Object& box) { box.setLocalRotation(90); }, {-0.5f, -1}, {0.5f, 1}},
        {"a scale above the body", [](Object& holder, Object&) { holder.setLocalScale(2); }, {-2, -1}, {2, 1}},
        {"its layer",
         [](Object&, Object& box) { box.setLayer(Layer::named("Player")); },
         {-1, -0.5f},
         {1, 0.5f},
         "Player"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Three levels, so that a scale can change above the body as well as a placement below it.
        Object& holder = spawn("{children: [{Body: {gravityScale: 0}, children: [{BoxCollider: {size: [2, 1]}}]}]}");
        Object& body = holder.child(0);
        Object& box = body.child(0);
        // The simulation places the body in every step, which changes nothing of what is built on it.
        body.get<Body>().setVelocity({3, 1});
        body.get<Body>().setAngularVelocity(40);
        runFrames(3);
        c.make(holder, box);
        // Two frames are 0.033 s, enough for at least one step to take up the change.
        runFrames(2);
        const ColliderProxy& proxy = ColliderProxy::of(box.get<BoxCollider>());
        ASSERT_EQ(proxy.body(), &body.get<Body>());
        // Under the identity transform the bounds come out in the body's own space, so its travel
        // and spin do not enter the numbers.
        const b2AABB built = proxy.built().bounds(b2Transform({0, 0}, b2Rot(0)));
        // Box2D's bounds take in the skin around a polygon.
        EXPECT_NEAR(built.lowerBound.x, c.lower.x - b2_polygonRadius, 1e-3);
        EXPECT_NEAR(built.lowerBound.y, c.lower.y - b2_polygonRadius, 1e-3);
        EXPECT_NEAR(built.upperBound.x, c.upper.x + b2_polygonRadius, 1e-3);
        EXPECT_NEAR(built.upperBound.y, c.upper.y + b2_polygonRadius, 1e-3);
        const b2Fixture* fixture = proxy.rig()->box2d().GetFixtureList();
        ASSERT_NE(fixture, nullptr);
        EXPECT_EQ(fixture->GetFilterData().categoryBits, LayerMask::of({c.layer}).bits);
        holder.destroy();
    }

    Object& first = spawn("{Body: {gravityScale: 0}, children: [{BoxCollider: {}}]}");
    Object& second = spawn("{position: [5, 0], Body: {gravityScale: 0}}");
    first.get<Body>().setVelocity({3, 1});
    runFrames(3);
    // The local placement stays as it was, so the new parent is the one sign that the collider
    // belongs to another body.
    first.child(0).setParent(&second, Keep::localPlacement);
    runFrames(2);
    EXPECT_EQ(ColliderProxy::of(second.child(0).get<BoxCollider>()).body(), &second.get<Body>()) << "another body";
}

TEST_F(Bodies, QueriesSeeCollidersWhereTheyAreWhileTimeStandsStill) {
    gameTime().setScale(0);
    Object& wall = spawn("{layer: Player, scale: [-2, 1], BoxCollider: {offset: [1, 0]}}");
    Object& zone = spawn("{position: [3, 0], CircleCollider: {trigger: true}}");
    runFrames();
    // No step will run, so the queries themselves must take up these changes. The scale of -2
    // mirrors the offset and doubles the width: the centre is at 10 - 2 = 8, and the wall covers x
    // 6 to 10.
    wall.setPosition({10, 0});
    wall.get<BoxCollider>().setSize({2, 2});

    // The ray passes through the trigger at 3 without reporting it, whereas overlapCircle() below
    // lists triggers too.
    const auto hit = physics().raycast({}, {1, 0}, 50);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &wall);
    EXPECT_NEAR(hit->distance, 6, 1e-4);
    EXPECT_EQ(hit->normal, Vec2(-1, 0));
    EXPECT_TRUE(physics().linecast({8, 0}, {8, 0})) << "a line of no length, inside";
    EXPECT_FALSE(physics().linecast({}, {50, 0}, LayerMask::of({"Default"})));
    // The circle covers x 3.4 to 6.6 and so touches both; at 5 itself there is nothing.
    EXPECT_THAT(physics().overlapCircle({5, 0}, 1.6f),
                testing::ElementsAre(wall.find<Collider>(), zone.find<Collider>()));
    EXPECT_THAT(physics().overlapPoint({5, 0}), testing::IsEmpty());
}

}  // namespace
}  // namespace crumple
