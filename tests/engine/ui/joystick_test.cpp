/*
 * Checks that a joystick's tilt follows the finger, never gets longer than 1, and returns to zero
 * on a lift or when the stick is disabled.
 */
#include "engine/ui/joystick.h"

#include "support/touch_test.h"

namespace crumple {
namespace {

using JoystickTest = TouchTest;

TEST_F(JoystickTest, TiltsWithinTheUnitCircleOnlyWhileEnabled) {
    show(R"(
- {name: stick, Rect: {size: 200}, Joystick: {knob: "@knob", range: 50}, children: [{id: knob}]})");
    Joystick& stick = named<Joystick>("stick");

    press({25, 0});
    EXPECT_THAT(stick.axes(), IsAt(0.5f, 0));
    moveTo({-300, 400});
    // The touch is 500 from the centre, so only its direction counts, and the knob stops at 50
    // times (-0.6, 0.8).
    EXPECT_THAT(stick.axes(), IsAt(-0.6f, 0.8f));
    EXPECT_THAT(stick.knob->localPosition(), IsAt(-30, 40));
    lift({});
    EXPECT_THAT(stick.axes(), IsAt(0, 0));

    press({25, 0});
    stick.setEnabled(false);
    drag({25, 0}, {50, 0});
    EXPECT_THAT(stick.axes(), IsAt(0, 0));
}

}  // namespace
}  // namespace crumple
