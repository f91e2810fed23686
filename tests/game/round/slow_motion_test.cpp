/*
 * Checks that hits slow the game and move the camera in, and that both wear off. A hit starts or
 * prolongs the slow phase, and the fixture's helpers convert slowed game time into real time to
 * land inside or outside the interval between hits. Pauses, the player's switch and the camera's
 * own state can each hold part of the effect back.
 */
#include "game/round/slow_motion.h"
#include "engine/camera/follow_camera.h"
#include "engine/graphics/camera.h"
#include "engine/scene/game_time.h"
#include "game/shared/round_state.h"
#include "support/rules_test.h"

namespace crumple {
namespace {

class SlowMotion : public RulesTest {
protected:
    void SetUp() override {
        preferences().setInt("isSlow", 1);
        BadLogic::playing = true;
        Object& lens = spawn(R"(
            id: lens
            Camera: {size: 8.6}
            FollowCamera: {}
            SlowMotionManager: {cameraMain: "@lens", EaseType: linear, CheckBetweenSlows: 0.2, timeScaleSlow: 0.25})");
        camera = &lens.get<Camera>();
        slowMotion = &lens.get<SlowMotionManager>();
        runFrames();
    }

    /// Real seconds, for so many of slowed game time.
    void runSlowed(float seconds) { runSeconds(seconds / 0.25f); }

    /// A hit every tenth of a slowed second.
    void keepHitting(float seconds) {
        // Hits 0.1 apart stay within CheckBetweenSlows of 0.2, so the slow phase does not lapse
        // between them. For 0.5 slowed seconds this makes five hits over two real seconds.
        for (float time = 0; time < seconds; time += 0.1f) {
            slowMotion->_SlowOnHit();
            runSlowed(0.1f);
        }
    }

    Camera* camera = nullptr;
    SlowMotionManager* slowMotion = nullptr;
};

TEST_F(SlowMotion, LastsWhileHitsComeWithinTheirIntervalAndWaitsOutAPause) {
    slowMotion->_SlowOnHit();
    runFrames();
    EXPECT_EQ(gameTime().scale(), 0.25f);
    runSlowed(0.1f);
    slowMotion->_SlowOnHit();
    // The first hit is now 0.3 old, beyond the interval of 0.2, so it is the second hit that keeps
    // the game slow.
    runSlowed(0.2f);
    EXPECT_EQ(gameTime().scale(), 0.25f);
    runSlowed(0.2f);
    EXPECT_EQ(gameTime().scale(), 1);

    BadLogic::pause = true;
    gameTime().setScale(0);
    // The hit is not lost in the pause: it leaves the scale at 0 and takes effect in the first
    // frame after the pause.
    slowMotion->_SlowOnHit();
    runSeconds(1);
    EXPECT_EQ(gameTime().scale(), 0);
    BadLogic::pause = false;
    runFrames();
    EXPECT_EQ(gameTime().scale(), 0.25f);
}

TEST_F(SlowMotion, MovesTheCameraInAndBackOutButNeverCloserThanItMay) {
    keepHitting(0.5f);
    // The zoom takes 1.5 off the size: 8.6 becomes 7.1.
    EXPECT_NEAR(camera->size, 7.1f, 0.01f);
    runSeconds(2.5f);
    EXPECT_NEAR(camera->size, 8.6f, 0.01f);

    // Too close already, it waits until the camera has pulled back to 5.
    auto& follower = camera->object().get<FollowCamera>();
    follower.zoomTo(4, 0, Ease::linear);
    keepHitting(0.5f);
    EXPECT_NEAR(camera->size, 4, 0.01f);
    // From 6 the full 1.5 is taken, down to 4.5. The bound of 5 applies to the size at which a
    // zoom starts, not to where it ends.
    follower.zoomTo(6, 0, Ease::linear);
    keepHitting(0.5f);
    EXPECT_NEAR(camera->size, 4.5f, 0.01f);
}

TEST_F(SlowMotion, SlowsNothingWhenSwitchedOffAndZoomsNothingWhileTheMatchHoldsTheCamera) {
    preferences().setInt("isSlow", 0);
    slowMotion->_SlowOnHit();
    runFrames();
    EXPECT_EQ(gameTime().scale(), 1);
    // Gives the ignored hit time to lapse before the switch goes back on.
    runSeconds(1);

    preferences().setInt("isSlow", 1);
    preferences().setInt("cameraTarget", 1);
    keepHitting(0.5f);
    EXPECT_EQ(gameTime().scale(), 0.25f);
    EXPECT_EQ(camera->size, 8.6f);
}

}  // namespace
}  // namespace crumple
