/*
 * Checks that Input gathers raw events between frames and hands them out at beginFrame(), where a
 * touch that has ended and a back press last for one frame.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace crumple {
namespace {

TEST(Input, TwoTapsOfOneFingerWithinAFrameAreBothSeenOnce) {
    Input input;
    for (const float x : {10.0f, 20.0f}) {
        input.touchDown(Input::kMouse, {x, 0});
        input.touchUp(Input::kMouse, {x, 0});
    }
    // A move with no finger down makes no touch, so the count below stays at two.
    input.touchMove(Input::kMouse, {99, 99});
    input.pressKey(Key::back);

    input.beginFrame(0.1f);
    ASSERT_EQ(input.touches().size(), 2u);
    for (const Touch& touch : input.touches()) EXPECT_TRUE(touch.began && touch.ended && !touch.cancelled);
    EXPECT_EQ(input.touches()[1].position, Vec2(20, 0));
    EXPECT_TRUE(input.backPressed());

    input.beginFrame(0.1f);
    EXPECT_TRUE(input.touches().empty());
    EXPECT_FALSE(input.backPressed());
}

TEST(Input, AFingerThatLandsAgainCancelsTheTouchItNeverEnded) {
    Input input;
    input.touchDown(3, {1, 1});
    input.beginFrame(0.1f);
    // With no touchUp() before it, this landing must yield two touches: the old one, cancelled
    // where it was, and a new one still down.
    input.touchDown(3, {50, 50});
    input.beginFrame(0.1f);

    ASSERT_EQ(input.touches().size(), 2u);
    EXPECT_TRUE(input.touches()[0].cancelled);
    EXPECT_EQ(input.touches()[0].position, Vec2(1, 1));
    EXPECT_FALSE(input.touches()[1].ended);
}

}  // namespace
}  // namespace crumple
