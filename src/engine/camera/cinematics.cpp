/*
 * Flies the camera through a list of targets as one routine, then home. The follow camera yields
 * control for the whole flight and regains it at the end, or when this component is deactivated.
 * Playing and stopping both restart the same flight from the camera's present position and size.
 */
#include "engine/camera/cinematics.h"

#include "engine/camera/follow_camera.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {

CRUMPLE_COMPONENT(CameraCinematics);

void CameraCinematics::describe(Schema<CameraCinematics>& schema) {
    schema.field("returnSeconds", &CameraCinematics::returnSeconds);
    schema.check(
        [](const CameraCinematics& self) { return self.object().find<FollowCamera>() ? "" : "needs a FollowCamera"; });
}

void CameraCinematics::addTarget(const Target& target) {
    ensure(target.zoom > 0, "a cinematic zoom must be above 0");
    targets_.push_back(target);
}

void CameraCinematics::play() {
    if (!targets_.empty()) restartRoutine(flight_, tour());
}

void CameraCinematics::stop() {
    if (isPlaying()) restartRoutine(flight_, goBack());
}

bool CameraCinematics::isPlaying() const {
    return flight_ && flight_->running();
}

void CameraCinematics::onDeactivated() {
    object().get<FollowCamera>().regainControl();
}

Routine CameraCinematics::tour() {
    auto& follower = object().get<FollowCamera>();
    // A tour restarted in mid-flight keeps the first departure point, not a place along the way.
    if (follower.inControl()) departure_ = object().position();
    follower.yieldControl();
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        // A copy, since the list may change while the routine is suspended.
        const Target target = targets_[i];
        if (!target.object) continue;
        co_await flyTo(target);
        // A negative hold waits until `stop` replaces the tour.
        co_await seconds(target.holdSeconds < 0 ? std::numeric_limits<float>::infinity() : target.holdSeconds);
    }
    co_await goBack();
}

Routine CameraCinematics::goBack() {
    const Target home{.easeInSeconds = returnSeconds};
    co_await flyTo(home);
    object().get<FollowCamera>().regainControl();
}

/// A target without an object stands for those of the follow camera.
Routine CameraCinematics::flyTo(Target target) {
    const Vec2 startPosition = object().position();
    const float startSize = object().get<Camera>().size;
    for (float elapsed = 0;; elapsed += gameTime().delta()) {
        const auto& follower = object().get<FollowCamera>();
        // Read anew each frame, so the flight ends on a target that moves meanwhile.
        const Vec2 goal = target.object ? target.object->position() : follower.aim().value_or(departure_);
        const float progress = eased(target.ease, elapsed, target.easeInSeconds);
        object().setPosition(blend(startPosition, goal, progress));
        // With an own size of 10, a zoom of 0.1 leads to a size of 100.
        object().get<Camera>().size = blend(startSize, follower.ownSize() / target.zoom, progress);
        if (elapsed >= target.easeInSeconds) break;
        co_await nextFrame();
    }
}

}  // namespace crumple
