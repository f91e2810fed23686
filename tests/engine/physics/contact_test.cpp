/*
 * Checks which contact callbacks reach a ContactLog, with what data and in what order. A test adds
 * logs to one or both sides, sets things moving, runs frames and compares the recorded events with
 * the expected ones: solid shapes report hits and partings, triggers report entries and exits. An
 * onHit handler runs while the contact is being reported, which lets tests destroy or reparent
 * objects at that moment. An event names the object that holds the other collider, not the one
 * that holds its body.
 */
#include "engine/physics/physics_test.h"

namespace crumple {
namespace {

using testing::ElementsAre;
using Contact = PhysicsTest;

TEST_F(Contact, ReachesBothObjectsAndTheBodyEvenWhenDisabled) {
    auto& floor = spawnFloor().add<ContactLog>();
    Object& crate = spawn("{position: [0, 0.6], Body: {}, children: [{name: Lid, BoxCollider: {}}]}");
    auto& body = crate.add<ContactLog>();
    auto& lid = crate.child(0).add<ContactLog>();
    // Disabling must not mute the log: contact callbacks reach disabled components too, and the
    // checks in onHit run only because of that.
    body.setEnabled(false);
    body.onHit = [](const Collision& hit) {
        EXPECT_NEAR(hit.normal.y, 1, 1e-3);
        // Positive for a crate that comes down at 10: the floor's velocity minus its own, 0 -
        // (-10).
        EXPECT_NEAR(hit.relativeVelocity.y, 10, 0.5);
        EXPECT_NEAR(hit.point.y, 0, 0.05);
    };
    crate.get<Body>().setVelocity({0, -10});
    runSeconds(0.3f);
    EXPECT_TRUE(crate.get<Body>().isTouching(LayerMask::of({"Default"})));
    EXPECT_FALSE(crate.get<Body>().isTouching(LayerMask::of({"Player"})));

    BoxCollider& box = crate.child(0).get<BoxCollider>();
    // The resize changes a shape that is in contact. The lists below hold a single hit and a
    // single part, so it must not show up as a parting and a new hit.
    box.setSize({2, box.size().y});
    runSeconds(0.3f);
    crate.get<Body>().setVelocity({0, 10});
    runSeconds(0.2f);
    EXPECT_THAT(floor.events, ElementsAre("hit Lid", "part Lid"));
    EXPECT_THAT(body.events, ElementsAre("hit Floor", "part Floor"));
    EXPECT_EQ(lid.events, body.events);
    EXPECT_GT(body.stays, 10);
}

TEST_F(Contact, AComponentAddedToObjectsThatIgnoredTheirContactsHearsTheRest) {
    Object& floor = spawnFloor();
    Object& crate = spawn("{name: Crate, position: [0, 0.6], Body: {}, BoxCollider: {}}");
    crate.get<Body>().setVelocity({0, -10});
    runSeconds(0.2f);
    // The contact began unheard, and no hit is made up for a late listener: it gets the stays and
    // then one event for the parting.
    const ContactLog& below = floor.add<ContactLog>();
    const ContactLog& above = crate.add<ContactLog>();
    runSeconds(0.1f);
    crate.get<Body>().setVelocity({0, 10});
    runSeconds(0.2f);
    for (const ContactLog* log : {&below, &above}) {
        EXPECT_GT(log->stays, 3);
        EXPECT_EQ(log->events.size(), 1u);
    }
}

TEST_F(Contact, ACallbackMayTakeAnythingAway) {
    const std::function<void(const Collision&)> removals[] = {
        [](const Collision& hit) { hit.own.object().destroy(); },
        [](const Collision& hit) { hit.own.object().setActive(false); },
        [](const Collision& hit) { hit.own.destroy(); },
        [](const Collision& hit) {
            // The collider and its object outlive the Body component, so the hit can still be used
            // on the next line.
            hit.own.body()->destroy();
            hit.own.object().setParent(&hit.other.object());
        },
    };
    for (const auto& removal : removals) {
        Object& crate = spawnCrate();
        crate.add<ContactLog>().onHit = removal;
        auto& floor = spawnFloor().add<ContactLog>();
        runSeconds(0.3f);
        // Whatever the crate's handler takes away, the floor must hear the hit and exactly one
        // part to match, both with the crate's name.
        EXPECT_THAT(floor.events, ElementsAre("hit Crate", "part Crate"));
        world().clear();
        EXPECT_EQ(physics().bodyCount(), 0u);
    }
}

TEST_F(Contact, AStuckArrowRidesOnTheBodyItHit) {
    Object& target = spawn("{Body: {gravityScale: 0}, BoxCollider: {}}");
    Object& arrow = spawn("{position: [-3, 0], Body: {gravityScale: 0}, BoxCollider: {size: [1, 0.1]}}");
    arrow.get<Body>().setVelocity({20, 0});
    arrow.add<ContactLog>().onHit = [&](const Collision&) {
        // The Body goes first, so that the arrow's collider joins the target's body once it is
        // below the target; that makes the two colliders counted at the end.
        arrow.get<Body>().destroy();
        arrow.setParent(&target);
    };
    runSeconds(1);
    EXPECT_EQ(target.get<Body>().colliders().size(), 2u);
    EXPECT_GT(target.position().x, 5);
    // Half the target plus half the arrow is 0.5 + 0.5: the arrow stays where its tip met the
    // surface.
    EXPECT_NEAR(arrow.localPosition().x, -1, 0.1);
}

TEST_F(Contact, AFastShotMeetsThinSceneryAndSleepingBodies) {
    spawnFloor();
    spawnCrate();
    spawn("{name: Wall, position: [5, 1], BoxCollider: {size: [0.1, 2]}}");
    runSeconds(2);
    for (const char* body : {"~", "{type: kinematic}", "{gravityScale: 0}"}) {
        // At speed 50 a step covers 1 unit, more than ball and wall are wide together (0.3 + 0.1).
        // The starts lie 0.3 apart and shift where the steps fall, so a test of end positions
        // alone would miss the wall for some of them.
        for (int start = 0; start < 6; ++start) {
            SCOPED_TRACE(fmt::format("{} {}", body, start));
            Object& ball = spawn(fmt::format("{{Body: {}, CircleCollider: {{radius: 0.15, trigger: true}}}}", body));
            ball.setPosition({-5 - 0.3f * start, 0.5f});
            auto& log = ball.add<ContactLog>();
            slide(ball, {50, 0}, 21);
            EXPECT_THAT(log.events, ElementsAre("enter Crate", "exit Crate", "enter Wall", "exit Wall"));
            ball.destroy();
        }
    }
}

TEST_F(Contact, TriggersStayOnSleepingBodiesAndFollowTheirFilters) {
    spawnFloor();
    auto& zone = spawn("{name: Zone, BoxCollider: {size: 4, trigger: true}}").add<ContactLog>();
    Object& crate = spawn(R"({name: Crate, layer: Player, position: [0, 0.52], Body: {}, BoxCollider: {}, children: [
        {name: Feeler, layer: Player, CircleCollider: {radius: 1, trigger: true, solidsOnly: true}},
        {name: Magnet, layer: Player, position: [0, 1.5], CircleCollider: {trigger: true}}]})");
    auto& feeler = crate.child(0).add<ContactLog>();
    auto& floor = findByName("Floor")->add<ContactLog>();
    runSeconds(2);
    feeler.stays = floor.stays = 0;
    runSeconds(1);
    // The floor hears stays from the crate's box and from the Feeler. Equal counts mean that the
    // box adds none, and one second of 0.02 s steps makes 50.
    EXPECT_EQ(floor.stays, feeler.stays) << "the crate is asleep, so its solid contact is silent";
    EXPECT_NEAR(feeler.stays, 50, 1);
    EXPECT_THAT(feeler.events, ElementsAre("enter Floor"));
    // The Feeler is absent because solidsOnly keeps it apart from other triggers, just as its own
    // list lacks the zone. The Magnet has no such flag and is noticed.
    EXPECT_THAT(zone.events, ElementsAre("enter Crate", "enter Magnet"));

    zone.events.clear();
    physics().ignoreLayers(Layer::named("Player"), Layer{}, true);
    runSeconds(0.5f);
    // With gravity at 15 the crate has fallen about 1.9 by now, to y = -1.35, still inside a zone
    // that reaches down to -2. The exits come from the new filter, not from leaving.
    EXPECT_THAT(zone.events, ElementsAre("exit Crate", "exit Magnet"));
    EXPECT_LT(crate.position().y, -1) << "it wakes and falls through the floor";
}

TEST_F(Contact, ASolidBodyIsNoticedByAStillTriggerWhereverItsShapeLiesAndHoweverFastItGoes) {
    struct Case {
        const char* shape;
        float y;
        float speed;
    };
    for (auto c : {Case{"BoxCollider: {size: 0.5}", 0, 2},
                   {"BoxCollider: {size: 0.5, offset: [0, 6]}", 6, 2},
                   {"children: [{name: Ball, position: [0, -6], CircleCollider: {radius: 0.25}}]", -6, 2},
                   {"BoxCollider: {size: 0.5}", 0, 80},
                   {"BoxCollider: {size: 0.5, offset: [0, 6]}", 6, 80}}) {
        SCOPED_TRACE(fmt::format("{} at {}", c.shape, c.speed));
        auto& gate =
            spawn(fmt::format("{{name: Gate, position: [0, {}], BoxCollider: {{size: [0.1, 1], trigger: true}}}}", c.y))
                .add<ContactLog>();
        Object& ball = spawn(fmt::format("{{name: Ball, position: [-4, 0], Body: {{gravityScale: 0}}, {}}}", c.shape));
        ball.get<Body>().setVelocity({c.speed, 0});
        // The body travels 8 units at either speed, from -4 to 4. At 80 a step covers 1.6, more
        // than the 0.6 of ball and gate together, so the sweep has to follow the shape itself,
        // which may lie 6 away from the body's origin.
        runSeconds(8 / c.speed);
        EXPECT_THAT(gate.events, ElementsAre("enter Ball", "exit Ball"));
        gate.object().destroy();
        ball.destroy();
    }
}

TEST_F(Contact, ATriggerNoticesABodyByAnyOfItsSolidShapes) {
    // Player now ignores Player, which rules out the body's box for the gate. Nose names no layer
    // and is the one shape left to be noticed.
    physics().ignoreLayers(Layer::named("Player"), Layer::named("Player"), true);
    auto& gate = spawn("{name: Gate, layer: Player, BoxCollider: {size: [0.1, 1], trigger: true}}").add<ContactLog>();
    Object& body = spawn(R"({name: Body, layer: Player, position: [-4, 0], Body: {gravityScale: 0},
        BoxCollider: {size: 0.5}, children: [{name: Nose, position: [0.5, 0], CircleCollider: {radius: 0.2}}]})");
    body.get<Body>().setVelocity({4, 0});
    runSeconds(2.5f);
    EXPECT_THAT(gate.events, ElementsAre("enter Nose", "exit Nose"));
}

TEST_F(Contact, ASlowBodyNoticesATriggerThatAppearsOrIsMovedJustAheadOfIt) {
    // Made there, moved there as scenery, and moved there on a body.
    for (const char* gateBefore : {"", "BoxCollider: {size: 0.2, trigger: true}",
                                   "Body: {type: kinematic}, BoxCollider: {size: 0.2, trigger: true}"}) {
        SCOPED_TRACE(gateBefore);
        Object& ball = spawn("{name: Ball, Body: {gravityScale: 0}, CircleCollider: {radius: 0.5}}");
        // So slow that it would still be inside any box kept around its earlier sweeps when it gets there.
        ball.get<Body>().setVelocity({0.05f, 0});
        Object& gate = spawn(fmt::format("{{name: Gate, position: [0, 8], {}}}", gateBefore));
        runSeconds(0.5f);
        // With the empty description the gate has had no collider so far. It gets one right before
        // it is placed, with no step in between.
        if (!gate.find<BoxCollider>()) {
            auto& box = gate.add<BoxCollider>();
            box.setSize({0.2f, 0.2f});
            box.setTrigger(true);
        }
        // The half widths of 0.5 and 0.1 leave a gap of 0.01. At 0.05 a second the ball closes it
        // in 0.2 s and has gone only 0.025 at the end, so an enter is due but no exit.
        gate.setPosition(ball.position() + Vec2{0.61f, 0});
        auto& log = gate.add<ContactLog>();
        runSeconds(0.5f);
        EXPECT_THAT(log.events, ElementsAre("enter Ball"));
        gate.destroy();
        ball.destroy();
    }
}

}  // namespace
}  // namespace crumple
