/*
 * Simulates the same pile of jointed bodies twice, each time in a fresh engine, and compares the
 * two records as text. A record holds the contact points in the order they were reported and then
 * the final rotations, so a change of order fails just as a change of value does.
 */
#include "engine/physics/physics_test.h"

namespace crumple {
namespace {

/// Drops jointed pairs on a floor through a trigger, and returns every contact and where everything ended up.
std::vector<std::string> tumble() {
    Content files{"content"};
    Engine engine{{}};
    files.provide("templates/pile.yaml", R"(children:
      - {BoxCollider: [{size: [60, 1]}, {size: [60, 1], offset: [0, 2], trigger: true}]}
      - {position: [0, 2], repeat: {count: 12, step: [0.3, 1.5]}, Body: {}, CapsuleCollider: {bounce: 0.3}, children: [
          {position: [0.8, 0], Body: {}, BoxCollider: {size: 0.6}, HingeJoint: {connectToParent: true}}]})");
    Object& pile = instantiate(Template("pile"));
    std::vector<std::string> record;
    for (Body* body : pile.findAllInChildren<Body>()) {
        body->object().add<ContactLog>().onHit = [&](const Collision& hit) {
            // The format a writes a float in hexadecimal without rounding, so equal text means
            // equal bits.
            record.push_back(fmt::format("{:a} {:a}", hit.point.x, hit.point.y));
        };
    }
    for (int frame = 0; frame < 240; ++frame) {
        engine.advance(GameTime::kFrame);
        engine.finishFrame();
    }
    for (Body* body : pile.findAllInChildren<Body>()) record.push_back(fmt::format("{:a}", body->object().rotation()));
    return record;
}

TEST(PhysicsReplay, RepeatsBitForBit) {
    const auto first = tumble();
    // The 24 bodies add one rotation each, so passing 60 takes at least 37 contacts.
    EXPECT_GT(first.size(), 60u);
    EXPECT_EQ(tumble(), first);
}

}  // namespace
}  // namespace crumple
