/*
 * Runs small coroutines on a Probe and checks when they wake, how one waits for another and what
 * ends them. They report through pointers to local variables of the test, so those must outlive
 * the last resumption.
 */
#include "engine/scene/probe.h"

namespace crumple {
namespace {

using Routines = SceneTest;

// Counts once before the first wait, so the result is 1 plus the number of waits that ended.
Routine count(int* counter, WaitAwaiter wait) {
    for (;;) {
        ++*counter;
        co_await wait;
    }
}

Routine addAfter(int* total, int amount, float delay) {
    // Without a delay it never suspends, and the routine that awaits it goes on within the same
    // call.
    if (delay > 0) co_await seconds(delay);
    *total += amount;
}

Routine nested(int* total) {
    co_await addAfter(total, 1, 0);
    co_await addAfter(total, 10, 0.5f);
    co_await until([total] { return *total < 0; });
    *total = 100;
}

Routine quit(Object* object, int* stage) {
    co_await nextFrame();
    object->destroy();
    *stage = 1;
    co_await endOfFrame();
    *stage = 2;
}

TEST_F(Routines, EachWaitFollowsItsOwnClock) {
    Probe& probe = spawn("Probe: {}").get<Probe>();
    gameTime().setScaleAndStep(0.25f);
    int scaled = 0, real = 0, frames = 0, steps = 0;
    probe.startRoutine(count(&scaled, seconds(0.25f)));
    probe.startRoutine(count(&real, realSeconds(0.25f)));
    probe.startRoutine(count(&frames, nextFrame()));
    probe.startRoutine(count(&steps, nextPhysicsStep()));
    runSeconds(2);
    // At a quarter of the speed, 2 real seconds are 0.5 game seconds: two waits of 0.25 there, but
    // eight on the real clock.
    EXPECT_EQ(scaled, 1 + 2);
    EXPECT_EQ(real, 1 + 8);
    EXPECT_EQ(frames, 1 + 120);
    EXPECT_NEAR(steps, 1 + 100, 1);
}

TEST_F(Routines, OneAwaitsAnotherAndACondition) {
    int total = 0;
    const Ref<Task> task = spawn("Probe: {}").get<Probe>().startRoutine(nested(&total));
    EXPECT_EQ(total, 1);
    runSeconds(1);
    EXPECT_EQ(total, 11);
    total = -1;
    runFrames();
    EXPECT_EQ(total, 100);
    EXPECT_FALSE(task);
}

TEST_F(Routines, DeactivationEndsRoutinesButNotDelayedCalls) {
    Probe& probe = spawn("{name: a, Probe: {}}").get<Probe>();
    int frames = 0;
    probe.startRoutine(count(&frames, nextFrame()));
    probe.callLater("ping", 0.5f);
    probe.setEnabled(false);
    runFrames(2);
    probe.object().setActive(false);
    runSeconds(1);
    // One count at the start and one in each of two frames: disabling the component does not stop
    // the routine, deactivating the object does.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(Probe::events.back(), "a ping");
}

TEST_F(Routines, OneThatDestroysItsObjectRunsOnToItsNextWait) {
    Object& object = spawn("Probe: {}");
    int stage = 0;
    object.get<Probe>().startRoutine(quit(&object, &stage));
    runFrames(3);
    // The line after destroy still ran, but the wait that follows never returns.
    EXPECT_EQ(stage, 1);
    EXPECT_EQ(world().routineCount(), 0u);
}

}  // namespace
}  // namespace crumple
