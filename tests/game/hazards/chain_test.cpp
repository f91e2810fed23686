/*
 * Builds chains between two anchors and checks how they are filled with links, coiled, broken,
 * swiped and let go. Links are numbered from A to B; hingleJoint_1 holds a link to the one before
 * it, or to A for the first, and the last link's hingleJoint_2 holds it to B. The tests spawn
 * chains from text, run the physics and then read link positions and joint states. Distances are
 * in world units, apart from the swipes, which use canvas units.
 */
#include "game/hazards/chains/chain.h"

#include <set>

#include "engine/graphics/camera.h"
#include "engine/physics/joints.h"
#include "support/touch_test.h"

namespace crumple {
namespace {

class Chains : public TouchTest {
protected:
    Chains() {
        define("short", "Sprite: {image: chains/ring, size: [1, 0.4]}\nBoxCollider: {size: [1, 0.4]}");
        define("long", "Sprite: {image: chains/ring, size: [2, 0.4]}\nBoxCollider: {size: [2, 0.4]}");
        // It has neither sprite nor collider, so it has no length to build a chain from.
        define("blank", "name: blank");
    }

    // Doubled braces come out of the format as single ones. The fields go into the Chain itself,
    // and the two children become its anchors.
    static std::string between(Vec2 a, Vec2 b, std::string_view fields) {
        return fmt::format(
            "Chain: {{A: '@a', B: '@b', {}}}\nchildren: [{{id: a, position: [{}, {}]}}, "
            "{{id: b, position: [{}, {}]}}]",
            fields, a.x, a.y, b.x, b.y);
    }
    Chain& chain(Vec2 a, Vec2 b, std::string_view fields) { return spawn(between(a, b, fields)).get<Chain>(); }

    // Gives the indices, in ascending order, of links whose joint towards A is off. A cut at the B
    // end does not show here, since it affects hingleJoint_2 of the last link.
    static std::vector<int> cutLinks(const Chain& chain) {
        std::vector<int> cut;
        for (int i = 0; i < chain.linksCount(); ++i) {
            if (!chain.link(i).hingleJoint_1->enabled()) cut.push_back(i);
        }
        return cut;
    }
};

TEST_F(Chains, AreBuiltFromAsManyLinksAsFit) {
    struct Case {
        const char* fields;
        std::vector<float> centres;
    };
    // On 5.5 units, five short links fit and a sixth would end at 6. The queue starts at offset 1
    // and passes over the blank: long, short, long fill 0 to 2, 2 to 3 and 3 to 5. With the anchor
    // offset, links of doubled length stand 2.5 apart, so a third centre would lie at 6. A link of
    // length 10 is too long, yet one is still placed, at the middle.
    for (const Case& c : {Case{"prefabsList: [short]", {0.5f, 1.5f, 2.5f, 3.5f, 4.5f}},
                          {"prefabsList: [short, long], prefabId: 1", {1, 3}},
                          {"prefabsList: [short, blank, long], chainMode: queue, queueOffset: 1", {1, 2.5f, 4}},
                          {"prefabsList: [short], anchorOffset: 0.25, scaleFactorX: 2", {1, 3.5f}},
                          {"prefabsList: [long], scaleFactorX: 5", {2.75f}}}) {
        SCOPED_TRACE(c.fields);
        const Chain& built = chain({0, 0}, {5.5f, 0}, c.fields);
        std::vector<float> centres;
        for (int i = 0; i < built.linksCount(); ++i) centres.push_back(built.link(i).obj->position().x);
        // Pointwise also fails when the two lists differ in length, so this checks the number of
        // links too.
        EXPECT_THAT(centres, testing::Pointwise(testing::FloatNear(0.01f), c.centres));
    }
    for (const char* fields : {"prefabsList: [blank]", "prefabsList: [short], anchorOffset: -1"}) {
        EXPECT_THAT(errorOf(between({0, 0}, {5, 0}, fields)), testing::HasSubstr("links of no length"));
    }
}

TEST_F(Chains, PayOutAndReelInAtEitherEnd) {
    for (const bool atA : {true, false}) {
        SCOPED_TRACE(atA);
        // The second chain hangs 20 units away, clear of the first, which is still in the world. A
        // drop of 4.2 gives four links.
        const Vec2 top{atA ? 0 : 20, 0}, bottom = top + Vec2{0, -4.2f};
        Chain& hung = atA ? chain(top, bottom, "prefabsList: [short], snapToB: false")
                          : chain(bottom, top, "prefabsList: [short], snapToA: false");
        float& speed = atA ? hung.coilASpeed : hung.coilBSpeed;
        // The object is held, not its index: links paid out at A come before it and would shift
        // the numbering, from 3 to 6 in this case.
        const Object& freeEnd = *hung.link(atA ? 3 : 0).obj;

        speed = 2;
        runFrames(175);
        EXPECT_EQ(hung.linksCount(), 7);
        EXPECT_NEAR(freeEnd.position().y, -7, 0.3f);

        speed = -2;
        runFrames(200);
        EXPECT_EQ(hung.linksCount(), 3);
        EXPECT_NEAR(freeEnd.position().y, -3, 0.3f);
    }
}

TEST_F(Chains, BreakOneOverstretchedJointAtACheck) {
    Chain& strained = chain({0, 0}, {5.5f, 0}, "prefabsList: [short]");
    // Kinematic links stay where they are put, so the joints remain stretched until a check breaks
    // them.
    for (int i = 0; i < strained.linksCount(); ++i) strained.link(i).rb2D->setKinematic(true);
    // Links 2 and 3 are now 5 apart and links 3 and 4 are 7 apart, where 1 is normal. The wider
    // gap breaks first and the other has to wait for a later check.
    strained.link(3).obj->setPosition({7.5f, 0});
    strained.link(4).obj->setPosition({14.5f, 0});
    runSeconds(0.6f);
    EXPECT_THAT(cutLinks(strained), testing::ElementsAre(4));
    runSeconds(1.5f);
    EXPECT_THAT(cutLinks(strained), testing::ElementsAre(3, 4));

    // A destroyed link must also leave the chain's own list.
    strained.link(1).obj->destroy();
    runFrames();
    EXPECT_EQ(strained.linksCount(), 4);
}

TEST_F(Chains, ASwipeCutsTheFirstThingThatItCrosses) {
    // With this camera size 100 canvas units make one world unit, so the block at (-1, 1.5) lies
    // on the swipe at height 150.
    spawn("Camera: {size: 3.6}\nchildren: [{use: chains/cutter}, {position: [-1, 1.5], BoxCollider: {size: 0.5}}]");
    const Chain& hung = chain({0, 3}, {0, -2.1f}, "prefabsList: [short], snapToB: false");
    // The lift ends the swipe, so that the next one starts afresh and no cut is made along the
    // jump between them.
    const auto swipe = [&](Vec2 from, Vec2 to) {
        drag(from, to, 1);
        lift(to);
    };

    // The block is met at x = -1, before the chain at x = 0, and uses up the swipe. The two short
    // swipes stop on either side of the chain at the height of link 3.
    swipe({-200, 150}, {200, 150});
    swipe({-200, -50}, {-100, -50});
    swipe({100, -50}, {200, -50});
    EXPECT_THAT(cutLinks(hung), testing::IsEmpty()) << "behind the block, or between two swipes";

    Object& button = show(" [{position: [-200, 50], Rect: {size: 80}, Image: {}}]");
    swipe({-200, 50}, {200, 50});
    EXPECT_THAT(cutLinks(hung), testing::IsEmpty()) << "from a widget";
    button.destroy();

    // Height 50 is 0.5 in the world, the centre of link 2: the centres run 2.5, 1.5, 0.5 and on
    // downwards. Links from 2 on fall while link 1 stays on its anchor.
    swipe({-200, 50}, {200, 50});
    EXPECT_THAT(cutLinks(hung), testing::ElementsAre(2));
    runSeconds(1);
    EXPECT_LT(hung.link(2).obj->position().y, -5);
    EXPECT_NEAR(hung.link(1).obj->position().y, 1.5f, 0.1f);
}

TEST_F(Chains, ByChanceEachLinkIsWhatTheOneBeforeItChose) {
    // Between 15 and 30 links fit on 30 units, enough for both prefabs to turn up after the first
    // link.
    const Chain& mixed = chain({0, 0}, {30, 0}, "prefabsList: [short, long], chainMode: random");
    std::set<int> used;
    for (int i = 1; i < mixed.linksCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(mixed.link(i).prefabId, mixed.link(i - 1).prefabIdNext);
        EXPECT_EQ(mixed.link(i).prefabIdPrev, mixed.link(i - 1).prefabId);
        used.insert(mixed.link(i).prefabId);
    }
    EXPECT_EQ(used.size(), 2);
}

TEST_F(Chains, SnapOffLetsGoOfOneEnd) {
    for (const bool atA : {true, false}) {
        SCOPED_TRACE(atA);
        Chain& bridge = chain({atA ? 0.f : 20.f, 0}, {atA ? 5.5f : 25.5f, 0}, "prefabsList: [short]");
        const LinkInfo& first = bridge.link(0);
        const LinkInfo& last = bridge.link(bridge.linksCount() - 1);
        atA ? bridge.snapOffA() : bridge.snapOffB();
        // The joint must be on exactly when the other end was let go: for atA it has to be off,
        // and the last link's joint has to be on.
        EXPECT_NE(first.hingleJoint_1->enabled(), atA);
        EXPECT_NE(last.hingleJoint_2->enabled(), !atA);
        runSeconds(1);
        EXPECT_LT((atA ? first : last).obj->position().y, -1) << "that end falls";
        EXPECT_GT((atA ? last : first).obj->position().y, -1) << "the other holds";
    }
}

TEST_F(Chains, AWinchKeepsItsWeightAndABridgeHolds) {
    const Chain& winch = spawn("use: chains/winch").get<Chain>();
    const Chain& bridge = spawn("{use: chains/bridge, with: {to: [16, -2]}, position: [10, 0]}").get<Chain>();
    const Object& weight = *winch.object().findChild("weight");
    float highest = -100, lowestAfterwards = 0;
    for (int i = 0; i < 40; ++i) {
        runSeconds(0.5f);
        highest = std::max(highest, weight.position().y);
        // Samples count from the 11th second on, after the first rise. If the winch lost or gained
        // links over its cycles, the weight would not come back to about -7.5.
        if (i > 20) lowestAfterwards = std::min(lowestAfterwards, weight.position().y);
    }
    EXPECT_GT(highest, -4.5f);
    EXPECT_NEAR(lowestAfterwards, -7.5f, 1);
    EXPECT_THAT(cutLinks(bridge), testing::IsEmpty());
}

}  // namespace
}  // namespace crumple
