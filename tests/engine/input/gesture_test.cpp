/*
 * Plays scripted fingers over a small scene and checks which gesture reports what. A test binds a
 * gesture to an object or leaves it unbound, passes it to listen(), and then presses, drags and
 * lifts. Its reports gather in a string of letters and its amounts in a sum, and both are compared
 * with what the touches should give. The objects from SetUp() are spawned anew for each test.
 */
#include "engine/input/gesture_joystick.h"
#include "engine/input/physics_raycaster.h"
#include "engine/input/recognisers.h"
#include "support/touch_test.h"

namespace crumple {
namespace {

/// A world unit is 100 canvas units. The piece is 200 wide at the centre, with a handle on its right edge.
class GestureTest : public TouchTest {
protected:
    void SetUp() override {
        spawn("{name: camera, Camera: {size: 3.6}, PhysicsRaycaster: {}}");
        piece = spawn("{BoxCollider: {size: 2}, children: [{position: [1, 0], CircleCollider: {radius: 0.5}}]}");
    }

    /// Notes a gesture's reports in `log`: Began, eXecuting (once for a run of them), Ended, Cancelled.
    static void listen(
        Gesture& gesture, std::string& log, std::function<void()> executing = [] {}) {
        // The state indexes the letters, so their order has to follow the enum's. The closure
        // holds references, so a log must outlive its gesture, and the tests declare it first.
        gesture.onUpdate = [&gesture, &log, executing] {
            const char letter = "?BXEC"[static_cast<int>(gesture.state())];
            if (letter == 'X') executing();
            if (letter != 'X' || !log.ends_with('X')) log += letter;
        };
        gesture.setEnabled(true);
    }

    Ref<Object> piece;
};

TEST_F(GestureTest, ABoundTapNeedsAStillFingerOnItsUncoveredObject) {
    std::string log;
    TapGesture gesture;
    gesture.bind(*piece);
    listen(gesture, log);

    tap({});
    // 130 is past the box's edge at 100 but on the circle, which spans 50 to 150: a tap on a child
    // counts for the object above it.
    tap({130, 0});
    EXPECT_EQ(std::exchange(log, ""), "EE");

    // Four ways to miss: off the piece, a finger that travels, an Image over the centre, and no
    // raycaster to find the piece.
    tap({300, 0});
    drag({}, {50, 0});
    lift({});
    show("\n- {Rect: {size: 50}, Image: {}}");
    tap({});
    named<PhysicsRaycaster>("camera").setEnabled(false);
    tap({-80, 0});
    EXPECT_EQ(log, "");
}

TEST_F(GestureTest, ADragGoesToTheHandleThePieceOrTheViewAndOnlyToOne) {
    std::string viewLog, pieceLog, handleLog;
    PanGesture view, move;
    RotateGesture turn;
    move.bind(*piece);
    turn.bind(piece->child(0));
    Vec2 panned;
    float turned = 0;
    listen(view, viewLog, [&] { panned += view.delta(); });
    listen(move, pieceLog);
    listen(turn, handleLog, [&] { turned += turn.degrees(); });

    // 70 lies on both box and circle, and the handle wins. Seen from its centre at 100, the finger
    // goes from 180 to 270 degrees.
    drag({70, 0}, {100, -200});
    lift({100, -200});
    EXPECT_EQ(viewLog + "|" + pieceLog + "|" + handleLog, "||BXE");
    EXPECT_NEAR(turned, 90, 0.1f);

    // Going to the background cancels this move. The next drag starts off the piece and so falls
    // to the view.
    drag({-50, 0}, {-300, 0});
    engine.setInBackground(true);
    runFrames();
    drag({-300, 0}, {-250, 20});
    lift({-250, 20});
    EXPECT_EQ(viewLog + "|" + pieceLog + "|" + handleLog, "BXE|BXC|BXE");
    EXPECT_THAT(panned, IsAt(50, 20));
}

TEST_F(GestureTest, APanThatBowsOutLeavesItsTouchToTheNext) {
    auto picky = std::make_unique<PanGesture>();
    // The gesture destroys itself inside its own report.
    picky->onUpdate = [&] { picky.reset(); };
    picky->setEnabled(true);
    std::string log, lastLog;
    PanGesture next, last;
    listen(next, log);
    listen(last, lastLog);

    drag({}, {100, 0});
    EXPECT_FALSE(picky);
    EXPECT_EQ(log, "BX");
    EXPECT_EQ(lastLog, "");
}

TEST_F(GestureTest, ARestingPanIgnoresATremble) {
    std::string log;
    PanGesture pan;
    pan.restSpeed = 30;
    pan.restSeconds = 0.2f;
    Vec2 panned;
    listen(pan, log, [&] { panned += pan.delta(); });

    drag({}, {100, 0});
    runSeconds(0.5f);
    // The step of 4 is held back, not lost: the move to 130 brings the whole 30 since 100.
    moveTo({104, 0});
    EXPECT_THAT(panned, IsAt(100, 0));
    moveTo({130, 0});
    EXPECT_THAT(panned, IsAt(130, 0));
}

TEST_F(GestureTest, TwoFingersAndTheWheelPinch) {
    std::string log;
    PinchGesture pinch;
    float zoom = 1;
    listen(pinch, log, [&] { zoom *= pinch.scale(); });

    press({-100, 0}, 1);
    // The distance grows from 200 to 400, so the scales multiply to 2.
    drag({100, 0}, {300, 0});
    lift({300, 0});
    EXPECT_NEAR(zoom, 2, 0.01f);

    input().turnWheel(-2, {});
    runFrames();
    EXPECT_LT(zoom, 1.8f);
    EXPECT_EQ(log, "BXEBXE");
}

TEST_F(GestureTest, TheGestureJoystickTiltsFromWhereTheFingerLanded) {
    Vec2 axes;
    spawn("GestureJoystick: {range: 100}").get<GestureJoystick>().tilted.connect([&](Vec2 tilt) { axes = tilt; });
    drag({200, 100}, {200, 50});
    EXPECT_THAT(axes, IsAt(0, -0.5f));
}

}  // namespace
}  // namespace crumple
