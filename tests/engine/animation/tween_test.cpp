/*
 * Checks easing, keyed curves and tweens, the first two as plain functions of time and the last on
 * a spawned object whose clock is run forward.
 */
#include "engine/animation/tween.h"

#include "engine/animation/curve.h"
#include "engine/ui/canvas_group.h"
#include "support/engine_test.h"

namespace crumple {
namespace {

using TweenTest = EngineTest;

TEST(Ease, EveryEaseGoesFromStartToEndWithoutAJump) {
    for (Ease ease : {Ease::none, Ease::in, Ease::out, Ease::inOut, Ease::inBack, Ease::outBack, Ease::outBounce}) {
        for (int i = 0; i <= 1000; ++i) {
            ASSERT_NEAR(eased(ease, i / 1000.0f), eased(ease, (i - 1) / 1000.0f), 0.01) << static_cast<int>(ease);
        }
    }
}

TEST(Curve, BlendsBetweenKeysAndIsLevelOutsideThem) {
    const Node keys = parseYaml("curve", "[[1, 10], [2, 20], [4, 0, in]]");
    const auto curve = Value(keys).as<Curve>();
    // The ease belongs to the stretch that ends at its key: halfway from 20 to 0, `in` has gone
    // only a quarter of the way, which gives 15.
    for (const auto& [time, value] : {std::pair{0.0f, 10}, {1.5f, 15}, {2, 20}, {3, 15}, {9, 0}}) {
        EXPECT_FLOAT_EQ(curve.at(time), value) << time;
    }
}

TEST_F(TweenTest, LandsExactlyAndCompletesUnlessItsOwnerGoesFirst) {
    Object& object = spawn("{rotation: 10, CanvasGroup: {}}");
    auto& owner = object.get<CanvasGroup>();
    std::string story;
    tweenFade(owner, 0.3f,
              {.seconds = 0.5f, .onStart = [&] { story += "start "; }, .onComplete = [&] { story += "end"; }});
    tweenRotate(owner, 350, {.seconds = 0.5f});
    tweenMove(owner, {10, 0}, {.seconds = 1, .onComplete = [&] { story += " moved"; }});
    gameTime().setScale(0.5f);
    runSeconds(0.5f);
    EXPECT_EQ(story, "start ");
    // At half speed, 0.25 s of the 0.5 have passed; the short way from 10 to 350 is 20 degrees
    // down, so halfway is 0.
    EXPECT_NEAR(object.localRotation(), 0, 1e-3);
    runSeconds(0.6f);
    EXPECT_EQ(owner.alpha, 0.3f);
    object.destroy();
    runSeconds(2);
    EXPECT_EQ(story, "start end");
}

}  // namespace
}  // namespace crumple
