/*
 * Fires a joystick's tilt signal by hand and checks how far the object tagged Head moves, with no
 * target named in the control.
 */
#include "engine/input/gesture_joystick.h"
#include "engine/scene/game_time.h"
#include "support/rules_test.h"

namespace crumple {
namespace {

using GestureMover = RulesTest;

TEST_F(GestureMover, MovesTheFiguresHeadByDefaultAtItsSpeedForEachTilt) {
    Object& head = spawn("{tag: Head, position: [1, 1]}");
    auto& stick = spawn("{id: stick, GestureJoystick: {}, PlayerJoystickControl: {JoystickScript: '@stick'}}")
                      .get<GestureJoystick>();
    runFrames();

    stick.tilted({1, -0.5f});
    const float frame = gameTime().delta();
    // With a frame of zero length the checks below would hold without any movement.
    ASSERT_GT(frame, 0);
    // The speed is 2, so a tilt of (1, -0.5) moves the head by 2 * frame and -1 * frame.
    EXPECT_FLOAT_EQ(head.position().x, 1 + 2 * frame);
    EXPECT_FLOAT_EQ(head.position().y, 1 - frame);
}

}  // namespace
}  // namespace crumple
