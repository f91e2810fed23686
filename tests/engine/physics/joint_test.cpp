/*
 * Hangs, breaks, moves and drives hinge, wheel and fixed joints, and judges them by where the
 * bodies end up and by the reaction force a joint reports. The sums use a gravity of 15 and a step
 * of 0.02 s: a resting weight reads mass * 15, a blow reads momentum / 0.02. A joint gets its
 * partner from connectToParent in the spawned text or from setConnected() afterwards; with neither
 * it is pinned to the world. Changes take hold in the steps that follow, so frames run before
 * their outcome is read.
 */
#include "engine/physics/physics_test.h"

namespace crumple {
namespace {

using Joints = PhysicsTest;

// The box is offset by half its length, so the arm begins at the hinge and points along +x, and
// gravity swings it towards negative angles.
constexpr const char* kArm = R"({position: [0, 10], Body: {type: kinematic}, children: [
    {Body: {mass: 2, angularDrag: 3}, BoxCollider: {size: [1, 0.2], offset: [0.5, 0]}, HingeJoint: {connectToParent: true}}]})";

TEST_F(Joints, AHitReadsItsWholeForceWhereverInTheStepItBegins) {
    spawnFloor();
    // The pair falls 10 * 0.02 = 0.2 in a step. Eight starts 0.025 apart cover that distance, so
    // the blow lands at evenly spread points of a step.
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        Object& torso = spawn(R"({Body: {mass: 10, gravityScale: 0, fixedRotation: true}, children: [
            {Body: {mass: 10, gravityScale: 0}, CircleCollider: {}, HingeJoint: {connectToParent: true}}]})");
        torso.setPosition({0, 1 + 0.025f * i});
        Object& foot = torso.child(0);
        for (Object* part : {&torso, &foot}) part->get<Body>().setVelocity({0, -10});
        float force = 0;
        // Read inside the callback, the force must already be that of the step which stops the
        // foot: 10 * 10 / 0.02 = 5000 to halt the torso.
        foot.add<ContactLog>().onHit = [&](const Collision&) { force = length(foot.get<Joint>().reactionForce()); };
        runSeconds(0.3f);
        EXPECT_NEAR(force, 10 * 10 / 0.02, 50) << "the torso's momentum, over one step";
        torso.destroy();
    }
}

TEST_F(Joints, LimitsAreAnatomicalHoweverTheLimbIsPosed) {
    struct Case {
        float rotation;
        float scale;
    };
    // Angles count from the unrotated pose and wrap to half a turn: 350 reads -10 and -700 reads
    // 20. Under a scale of -1 the arm points the other way and must still sink to its lower limit.
    for (const Case c : {Case{0, 1}, {20, 1}, {350, 1}, {-700, 1}, {20, -1}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.rotation, c.scale));
        Object& shoulder = spawn(kArm);
        shoulder.setLocalScale({c.scale, 1});
        shoulder.child(0).setLocalRotation(c.rotation);
        auto& hinge = shoulder.child(0).get<HingeJoint>();
        // The limits are set once the limb has been turned, so they must not take its present pose
        // as zero.
        hinge.setLimits(-30, 60);
        EXPECT_NEAR(hinge.angle(), angleBetween(0, c.rotation), 0.01);
        for (int frame = 0; frame < 60; ++frame) {
            runFrames();
            // Gravity takes the arm from 20 at most down to the stop at -30; the bound allows 3
            // degrees of give.
            ASSERT_LT(std::abs(hinge.angle()), 33);
        }
        EXPECT_NEAR(hinge.angle(), -30, 2.5);
        shoulder.destroy();
    }
}

TEST_F(Joints, TakeUpEveryChangeThatGameCodeMakesWhileTheyHold) {
    struct Case {
        std::string_view change;
        std::function<void(Object& hook, Object& weight, HingeJoint& hinge)> make;
    };
    const Case cases[] = {
        {"nothing", [](Object&, Object&, HingeJoint&) {}},
        {"the pin",
         [](Object&, Object&, HingeJoint& hinge) {
             hinge.setConnectedAnchor(Vec2{1, 0});
         }},
        {"its anchor",
         [](Object&, Object&, HingeJoint& hinge) {
             hinge.setAnchor({0, 0.5f});
         }},
        {"a field by name",
         [](Object&, Object&, HingeJoint& hinge) {
             *hinge.type().fields().find("anchor")->as<Vec2>(&static_cast<Component&>(hinge)) = {0, 0.5f};
             hinge.fieldsChanged();
         }},
        {"its own scale", [](Object&, Object& weight, HingeJoint&) { weight.setLocalScale(2); }},
        {"the hook's scale", [](Object& hook, Object&, HingeJoint&) { hook.setLocalScale(2); }},
        {"another hook",
         [this](Object&, Object&, HingeJoint& hinge) {
             hinge.setConnected(&spawn("{position: [5, 10], Body: {type: kinematic}}").get<Body>());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        Object& hook = spawn("{position: [0, 10], Body: {type: kinematic}}");
        // The anchors meet at the start: (0.5, 9) + (0, 1) and (0, 10) + (0.5, 0) are both (0.5,
        // 10).
        Object& weight = spawn(
            "{position: [0.5, 9], Body: {mass: 2, angularDrag: 5}, BoxCollider: {},"
            " HingeJoint: {anchor: [0, 1], connectedAnchor: [0.5, 0]}}");
        auto& hinge = weight.get<HingeJoint>();
        hinge.setConnected(&hook.get<Body>());
        runSeconds(0.5f);
        c.make(hook, weight, hinge);
        runSeconds(2);
        // Both points are worked out from the present transforms and anchors, so one check serves
        // all the cases. A joint that held on to old values would leave them apart, by 0.5 where
        // the pin was moved.
        const Vec2 held = weight.transform().apply(hinge.anchor());
        const Vec2 pin = hinge.connected()->object().transform().apply(*hinge.connectedAnchor());
        EXPECT_LT(distance(held, pin), 0.05f);
        hook.destroy();
        weight.destroy();
    }
}

TEST_F(Joints, HoldWhileBothEndsRunAndBreakUnderTooMuch) {
    Object& hook = spawn("{position: [0, 10], Body: {type: kinematic}}");
    Object& weight = spawn("{position: [0, 9], Body: {mass: 2}, BoxCollider: {}, FixedJoint: {breakForce: 1e6}}");
    const Ref<Joint> joint = weight.get<Joint>();
    joint->setConnected(&hook.get<Body>());
    runSeconds(0.2f);
    EXPECT_NEAR(joint->reactionForce().y, 2 * 15, 0.5);

    // An inactive end suspends the joint without ending it. The weight falls about 0.3 in 0.2 s,
    // and afterwards the joint must pull it back to its former place instead of holding it where
    // it fell.
    hook.setActive(false);
    runSeconds(0.2f);
    EXPECT_LT(weight.position().y, 8.9);
    hook.setActive(true);
    runSeconds(1);
    EXPECT_NEAR(weight.position().y, 9, 0.02);

    joint->setBreakForce(100);
    runSeconds(0.2f);
    ASSERT_TRUE(joint);
    // The load of 30 is under the limit of 100. This push raises it to about 130 for one step,
    // which destroys the joint and empties the Ref.
    weight.get<Body>().addForce({0, -100});
    runSeconds(0.2f);
    EXPECT_FALSE(joint);
}

TEST_F(Joints, EachOfManyReadsItsOwnForceWhileOthersComeAndGo) {
    // More joints than there is room for at first, each pinning a weight of its own to the world.
    std::vector<Template> weights;
    for (int mass = 1; mass <= 5; ++mass) {
        weights.push_back(
            define(fmt::format("weight{}", mass), fmt::format("{{Body: {{mass: {}}}, FixedJoint: {{}}}}", mass)));
    }
    std::vector<std::pair<Ref<Joint>, float>> joints;
    const auto hang = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Kinds follow the running index, also across calls: joint i has mass i % 5 + 1, so a
            // force mixed up with a neighbour's is at least 15 off.
            const int kind = static_cast<int>(joints.size() % weights.size());
            joints.emplace_back(instantiate(weights[kind]).get<Joint>(), (kind + 1) * 15.0f);
        }
    };
    const auto expectWeights = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            // A failed ASSERT leaves this lambda, not the whole test.
            ASSERT_NEAR(joints[i].first->reactionForce().y, joints[i].second, 0.5) << i;
        }
    };
    hang(200);
    runSeconds(0.2f);
    expectWeights(0, 200);

    // The dead Refs stay in the list, so the later indexes still match. The 150 new joints arrive
    // after 50 have gone; they must read zero until a step has solved them, and the 150 that went
    // on must keep their own readings.
    for (std::size_t i = 0; i < 50; ++i) joints[i].first->object().destroy();
    runFrames();
    hang(150);
    for (std::size_t i = 200; i < 350; ++i) EXPECT_EQ(joints[i].first->reactionForce(), Vec2()) << i;
    expectWeights(50, 200);
    runSeconds(0.2f);
    expectWeights(50, 350);
}

TEST_F(Joints, ADestroyedPartnerLetsGoAndAPinInTheWorldMovesWithItsBody) {
    Object& hook = spawn("{Body: {type: static}}");
    Object& link = spawn("{Body: {}, HingeJoint: {}}");
    Object& pinned = spawn("{Body: {}, HingeJoint: {}}");
    link.get<Joint>().setConnected(&hook.get<Body>());
    runSeconds(0.2f);
    // With its partner gone the link has to fall and not become a pin in the world: one second at
    // a gravity of 15 takes it down 7.5.
    hook.destroy();
    // The pin has to come along; left at the old place, it would pull the body back by 7 units.
    pinned.setPosition({5, 5});
    runSeconds(1);
    EXPECT_LT(link.position().y, -5);
    EXPECT_LT(distance(pinned.position(), Vec2(5, 5)), 0.02);
}

TEST_F(Joints, MotorisedWheelsDriveACart) {
    spawnFloor();
    define("wheel", R"({Body: {mass: 5}, CircleCollider: {radius: 0.6, friction: 0.9},
        WheelJoint: {connectToParent: true, motor: {speed: -900, maxTorque: 10000, enabled: false}}})");
    // The wheels sit 0.5 below 1.1, at 0.6, which is their radius, so the cart starts out standing
    // on the floor.
    Object& cart = spawn(R"({position: [0, 1.1], Body: {mass: 40}, BoxCollider: {size: [3.4, 0.5]},
        children: [{use: wheel, position: [-1.3, -0.5]}, {use: wheel, position: [1.3, -0.5]}]})");
    runSeconds(1);
    EXPECT_NEAR(cart.position().x, 0, 0.01);
    for (WheelJoint* wheel : cart.findAllInChildren<WheelJoint>()) wheel->setMotorEnabled(true);
    runSeconds(3);
    // 900 degrees are 15.7 radians, and times 0.6 that makes 9.4 units a second. The motor's
    // negative speed turns the wheels clockwise, which drives the cart towards +x.
    EXPECT_NEAR(cart.get<Body>().velocity().x, toRadians(900) * 0.6, 0.3);
    EXPECT_NEAR(cart.position().y, 1.05, 0.1);
}

}  // namespace
}  // namespace crumple
