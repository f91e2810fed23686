/*
 * Turns a run of hits into one stretch of slow motion with a camera move. _SlowOnHit raises a flag
 * and starts two routines: one lowers the flag when the hits stop, the other watches the time
 * scale and zooms. update turns the flag into the time scale each frame, so the zoom follows the
 * scale that is really in force rather than the hits.
 */
#include "game/round/slow_motion.h"

#include "engine/camera/follow_camera.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/shared/round_camera.h"
#include "game/shared/round_state.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

/// A camera closer than this is not moved in further until it has pulled back.
constexpr float kClosestZoom = 5;
constexpr float kExtraZoomOutSeconds = 0.7f;

}  // namespace

CRUMPLE_COMPONENT(SlowMotionManager);

void SlowMotionManager::describe(Schema<SlowMotionManager>& schema) {
    schema.field("CheckBetweenSlows", &SlowMotionManager::CheckBetweenSlows).positive();
    schema.field("timeScaleSlow", &SlowMotionManager::timeScaleSlow).positive();
    schema.field("timeScalee", &SlowMotionManager::timeScalee).positive();
    schema.field("cameraMain", &SlowMotionManager::cameraMain).required();
    schema.field("TargetFOV", &SlowMotionManager::TargetFOV);
    schema.field("Duration", &SlowMotionManager::Duration);
    schema.field("ZoomAmount", &SlowMotionManager::ZoomAmount);
    schema.field("EaseType", &SlowMotionManager::EaseType).required();
}

void SlowMotionManager::_SlowOnHit() {
    // Counted before the flag is tested, so that hits during a run prolong it. The first hit must
    // also be counted before the routine starts, or its loop would end at once.
    ++countSlowOnHit;
    if (std::exchange(slowOnHit, true)) return;
    startRoutine(lastWhileHitsCome());
    restartRoutine(zoomWatcher, zoomInAndOut());
}

void SlowMotionManager::cancel() {
    stopRoutines();
    countSlowOnHit = 0;
    // The routine that would lower the flag has just been stopped. If it stayed up, _SlowOnHit
    // would return early on every later hit.
    slowOnHit = false;
}

void SlowMotionManager::update() {
    if (!BadLogic::pause) gameTime().setScaleAndStep(isSlowed() ? timeScaleSlow : timeScalee);
}

Routine SlowMotionManager::lastWhileHitsCome() {
    // Ends after a full wait without a new hit. If hits two and three come during the first wait,
    // the count goes from 1 to 3 and a second wait follows; if it is still 3 then, the loop ends.
    for (int countSlowOnHitLate = 0; countSlowOnHitLate != countSlowOnHit;) {
        countSlowOnHitLate = countSlowOnHit;
        co_await seconds(CheckBetweenSlows);
    }
    countSlowOnHit = 0;
    slowOnHit = false;
}

Routine SlowMotionManager::zoomInAndOut() {
    // The scale is compared exactly, which works because update sets it from these same fields.
    co_await until([this] { return gameTime().scale() == timeScaleSlow && closeEnough() && mayZoom(); });
    co_await endOfFrame();
    // ZoomAmount is negative by default, which moves the camera in: a size of 5 becomes 3.5.
    zoomCamera(cameraMain->size + ZoomAmount, Duration);
    co_await until([this] { return gameTime().scale() == timeScalee && mayZoom(); });
    co_await endOfFrame();
    zoomCamera(kRestingCameraSize, Duration + kExtraZoomOutSeconds);
}

bool SlowMotionManager::closeEnough() const {
    return cameraMain->size >= kClosestZoom;
}

bool SlowMotionManager::isSlowed() const {
    return slowOnHit && preferences().getInt("isSlow") == 1;
}

bool SlowMotionManager::mayZoom() const {
    return BadLogic::playing && preferences().getInt("cameraTarget") != 1;
}

void SlowMotionManager::zoomCamera(float size, float duration) {
    auto& follower = cameraMain->object().get<FollowCamera>();
    follower.dollyZoom(TargetFOV, duration, EaseType);
    follower.zoomTo(size, duration, EaseType);
}

}  // namespace crumple
