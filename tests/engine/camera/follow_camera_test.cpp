/*
 * Drives one camera through its follower, cinematics, zooms and parallax, and reads back where it
 * stands and how large its view is. The follower and the cinematic both place the camera, and the
 * zooms, the cinematic and the speed zoom all bear on its size, so the tests set them against each
 * other or keep one off. A moving target is stepped by hand, each move followed by a run of
 * frames.
 */
#include "engine/camera/follow_camera.h"

#include "engine/camera/cinematics.h"
#include "engine/camera/parallax.h"
#include "engine/camera/speed_zoom.h"
#include "engine/graphics/camera.h"
#include "support/engine_test.h"

namespace crumple {
namespace {

class FollowCameraTest : public EngineTest {
protected:
    void fly(Vec2 velocity) {
        // Scaled by the game's time as well, so that slow motion slows the hero along with the
        // camera that follows it.
        hero.setPosition(hero.position() + velocity * (GameTime::kFrame * gameTime().scale()));
        runFrames();
    }

    // Declared before the references below, which are taken from it as the members are initialised
    // in order.
    Object& eye = spawn("{Camera: {size: 8.6}, FollowCamera: {}, CameraCinematics: {}, SpeedZoom: {enabled: false}}");
    Camera& camera = eye.get<Camera>();
    FollowCamera& follower = eye.get<FollowCamera>();
    Object& hero = createObject("Hero");
};

TEST_F(FollowCameraTest, AimsAtTheWeightedMeanOfItsLivingTargetsUnlessDisabled) {
    Object& rival = createObject("Rival", {.position = Vec2{8, 8}});
    follower.offset = {1, 0};
    follower.addTarget(hero);
    follower.addTarget(rival, 3, 1);
    follower.snapToTargets();
    // The weights go by axis: x is (1 * 0 + 3 * 8) / 4 = 6, plus the offset of 1, and y is (0 + 8)
    // / 2 = 4.
    EXPECT_EQ(eye.position(), Vec2(7, 4));

    rival.destroy();
    follower.setEnabled(false);
    follower.shake(0);
    runSeconds(0.1f);
    EXPECT_EQ(eye.position(), Vec2(7, 4));
    follower.setEnabled(true);
    runSeconds(2);
    EXPECT_LT(distance(eye.position(), Vec2(1, 0)), 0.01);
}

TEST_F(FollowCameraTest, KeepsAFastTargetSteadyAndWellOnScreenInAndOutOfSlowMotion) {
    camera.size = 7.1f;
    follower.addTarget(hero);
    for (int i = 0; i < 60; ++i) fly({0, -40});
    for (const float scale : {1.0f, 0.25f, 0.05f, 1.0f}) {
        gameTime().setScale(scale);
        for (int i = 0; i < 30; ++i) {
            const float lag = distance(eye.position(), hero.position());
            fly({0, -40});
            ASSERT_LT(lag, camera.size * 0.55f);
            // The lag may hardly change from one frame to the next, not even in the frame where
            // the time scale jumps.
            ASSERT_NEAR(distance(eye.position(), hero.position()), lag, 0.06);
        }
    }
}

TEST_F(FollowCameraTest, TheLatestZoomLandsExactly) {
    follower.zoom(-0.3f, 0.3f, Ease::inOut);
    follower.dollyZoom(10, 0.3f, Ease::inOut);
    runSeconds(0.4f);
    EXPECT_EQ(camera.size, 8.6f - 0.3f);

    follower.zoom(5, 2, Ease::out);
    runSeconds(0.5f);
    // Takes over from the zoom still under way, which was bound for 13.3. The amount is relative
    // to the size now, so this one aims at 8.6.
    follower.zoom(8.6f - camera.size, 0.2f, Ease::out);
    follower.setEnabled(false);
    EXPECT_TRUE(follower.isZooming());
    runSeconds(0.3f);
    EXPECT_EQ(camera.size, 8.6f);
    EXPECT_FALSE(follower.isZooming());

    follower.zoomTo(5, 0, Ease::none);
    EXPECT_EQ(camera.size, 5);
}

TEST_F(FollowCameraTest, AShakeLeavesTheCameraWhereItWas) {
    follower.shake(0);
    runFrames();
    EXPECT_GT(length(eye.position()), 0.1);
    runSeconds(0.5f);
    EXPECT_LT(length(eye.position()), 1e-5);
}

TEST_F(FollowCameraTest, ACinematicHoldsItsShotAndReturnsToTheSizeZoomedToMeanwhile) {
    auto& cinematics = eye.get<CameraCinematics>();
    follower.addTarget(hero);
    cinematics.addTarget({.object = createObject("Centre", {.position = Vec2{60, -40}}), .zoom = 0.1f});
    cinematics.play();
    follower.zoomTo(7, 0.3f, Ease::inOut);
    runSeconds(5);
    EXPECT_EQ(eye.position(), Vec2(60, -40));
    // The shot divides the size zoomed to meanwhile: 7 / 0.1.
    EXPECT_FLOAT_EQ(camera.size, 70);

    cinematics.stop();
    runSeconds(1);
    EXPECT_FALSE(cinematics.isPlaying());
    EXPECT_EQ(eye.position(), hero.position());
    EXPECT_EQ(camera.size, 7);
}

TEST_F(FollowCameraTest, SpeedZoomPullsBackAndSettles) {
    eye.get<SpeedZoom>().setEnabled(true);
    follower.addTarget(hero);
    for (int i = 0; i < 120; ++i) fly({40, 0});
    EXPECT_GT(camera.size, 11);
    runSeconds(5);
    EXPECT_NEAR(camera.size, 8.6, 0.01);
}

TEST_F(FollowCameraTest, ParallaxDriftsAndSurroundsTheViewAtAnyZoom) {
    Object& layer = spawn("{Parallax: {fraction: 0.25}, children: [{position: [3, 0]}]}");
    const auto& parallax = layer.get<Parallax>();
    runFrames();
    eye.setPosition({8, 0});
    runFrames();
    // The layer goes along with three quarters of the camera's 8 units, so on screen it drifts by
    // the remaining quarter.
    EXPECT_NEAR(layer.child(0).position().x, 3 + 8 * 0.75, 1e-4);

    for (const float size : {2.0f, 8.6f, 86.0f}) {
        camera.size = size;
        eye.setPosition(eye.position() + Vec2{1000, -700});
        runFrames();
        const Bounds tile = Bounds::around(layer.position(), parallax.area * layer.localScale());
        EXPECT_TRUE(tile.contains(camera.view().min) && tile.contains(camera.view().max)) << size;
        EXPECT_TRUE(tile.contains(layer.child(0).position())) << size;
    }
}

}  // namespace
}  // namespace crumple
