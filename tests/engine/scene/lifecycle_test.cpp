/*
 * Checks the order of the component callbacks and the lifetime of objects through activation,
 * destruction, scene loads, a change of parent and pooling. Scenes are written as YAML, and a
 * Probe in them notes its callbacks in a shared list. takeEvents empties that list, so an
 * expectation covers just what happened since the call before it. Some effects show at once and
 * others only after runFrames, and the tests tell the two apart.
 */
#include "engine/scene/probe.h"

namespace crumple {

CRUMPLE_COMPONENT(Probe);

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lifecycle = SceneTest;

TEST_F(Lifecycle, EverythingIsCreatedBeforeAnythingIsEnabledOrStarted) {
    Object& a = spawn(R"(
name: a
Probe: {}
children:
  - {name: off, Probe: {enabled: false}}
  - {name: hidden, active: false, Probe: {}})");
    // A disabled component is still created, but one on an inactive object hears nothing until
    // that object is first activated.
    EXPECT_THAT(Probe::takeEvents(), ElementsAre("a created", "off created", "a enabled"));
    runFrames();
    EXPECT_THAT(Probe::takeEvents(), ElementsAre("a start", "a update"));
    a.child(1).setActive(true);
    EXPECT_THAT(Probe::takeEvents(), ElementsAre("hidden created", "hidden enabled"));
    a.setActive(false);
    runFrames();
    // Deactivating the root reaches the child too, parent first, and neither is updated in the
    // frame that follows.
    EXPECT_THAT(Probe::takeEvents(), ElementsAre("a disabled", "hidden disabled"));
}

TEST_F(Lifecycle, AnObjectMayDeactivateItselfFromAnyCallback) {
    for (const std::string event : {"created", "enabled", "start", "update"}) {
        SCOPED_TRACE(event);
        spawn("{name: a, Probe: {quitsOn: " + event + "}}");
        runFrames(3);
        const auto events = Probe::takeEvents();
        // Quitting in created comes before the component was ever enabled, so there is nothing to
        // disable and no second event.
        EXPECT_EQ(events.back(), event == "created" ? "a created" : "a disabled");
        // The bool counts as 1 or 0: three frames bring one update when that is where it quits,
        // and none when it quits earlier.
        EXPECT_EQ(std::ranges::count(events, "a update"), event == "update");
    }
}

TEST_F(Lifecycle, DestructionLeavesTheTreeAtOnceAndEmptiesReferencesAtTheEndOfTheFrame) {
    Object& parent = spawn("children: [{name: a, Probe: {}}]");
    const Ref<Probe> probe = parent.child(0).get<Probe>();
    Probe::takeEvents();
    probe->object().destroy();
    EXPECT_EQ(parent.childCount(), 0);
    EXPECT_EQ(findByName("a"), nullptr);
    // The object has left the tree, but a reference to it holds until the frame ends.
    EXPECT_TRUE(probe);
    runFrames();
    EXPECT_THAT(Probe::takeEvents(), ElementsAre("a disabled", "a destroyed"));
    spawn("Probe: {}");
    // The old reference must stay empty even though a new Probe has been made since.
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->ping(), std::logic_error);
}

TEST_F(Lifecycle, ASceneLoadSparesOnlyRunLongObjects) {
    define("scenes/Next", "children: [{name: next}]");
    const Ref<Object> holder = spawn("children: [{name: kept}]");
    world().keepAcrossScenes(holder->child(0));
    world().loadScene("Next");
    // loadScene only asks for the load; the scenes change places during a frame.
    EXPECT_EQ(findByName("next"), nullptr);
    runFrames();
    EXPECT_FALSE(holder);
    EXPECT_NE(findByName("kept"), nullptr);
    EXPECT_NE(findByName("next"), nullptr);
}

TEST_F(Lifecycle, ALargeSceneIsReadOverSeveralFramesAndGoesInWhole) {
    std::string crowd = "children:\n";
    for (int i = 0; i < 2000; ++i) crowd += "  - {name: piece, Probe: {}}\n";
    define("crowd", crowd);
    define("scenes/Crowd", "children: [{use: crowd}]");
    define("scenes/Small", "children: [{name: old, Probe: {}}]");
    std::vector<int> framesOfEachLoad;
    for (int load = 0; load < 2; ++load) {
        world().loadScene("Small");
        runFrames();
        world().loadScene("Crowd");
        int frames = 0;
        for (; world().sceneLoadPending(); ++frames) {
            EXPECT_NE(findByName("old"), nullptr);
            EXPECT_EQ(findByName("piece"), nullptr);
            // Emptying the list before each frame leaves the events of the last frame, the one
            // with the exchange, for the checks after the loop.
            Probe::takeEvents();
            runFrames();
        }
        framesOfEachLoad.push_back(frames);
        EXPECT_EQ(findByName("old"), nullptr);
        EXPECT_EQ(findComponents<Probe>().size(), 2000u);
        const auto events = Probe::takeEvents();
        // Both searches return iterators into the same vector, so the lesser one is the earlier
        // event: the old scene goes before the new one is created.
        EXPECT_LT(std::ranges::find(events, "old disabled"), std::ranges::find(events, "piece created"));
        EXPECT_EQ(std::ranges::count(events, "piece created"), 2000);
    }
    // Its file is parsed only the first time.
    EXPECT_GT(framesOfEachLoad[0], framesOfEachLoad[1]);
    EXPECT_GT(framesOfEachLoad[1], 1);
}

TEST_F(Lifecycle, AChangeOfParentKeepsThePlaceInTheWorld) {
    // The negative x scale mirrors what is inside the parent, so subtracting the angles would not
    // give the right local rotation.
    Object& parent = spawn("{position: [10, 0], rotation: 90, scale: [-2, 2], children: [{name: first}, {}]}");
    Object& child = spawn("{position: [3, 4], rotation: 30}");
    child.setParent(&parent);
    EXPECT_LT(distance(child.position(), {3, 4}), 1e-4);
    EXPECT_NEAR(child.rotation(), 30, 1e-4);
    parent.setLocalPosition({11, 0});
    EXPECT_LT(distance(child.position(), {4, 4}), 1e-4);
    // Giving a child the parent it already has must not move it to the end of the list.
    parent.child(0).setParent(&parent);
    EXPECT_EQ(parent.child(0).name(), "first");
}

TEST_F(Lifecycle, ThePoolHandsOutWhatItTookBackOnce) {
    const Template crate = define("crate", "position: [1, 2]");
    Object& first = objectPool().spawn(crate, {.position = Vec2{5, 5}});
    objectPool().despawn(first);
    // If the second despawn put the object in the pool again, both of the later plain spawns would
    // return it.
    objectPool().despawn(first);
    EXPECT_EQ(&objectPool().spawn(crate), &first);
    // Spawned without a position, the reused object is back at the template's place and not at the
    // (5, 5) of its first use.
    EXPECT_EQ(first.position(), Vec2(1, 2));
    EXPECT_NE(&objectPool().spawn(crate), &first);
}

}  // namespace
}  // namespace crumple
