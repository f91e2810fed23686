/*
 * Each frame, eases the camera's size towards a multiple of its resting size that grows with the
 * speed of the `FollowCamera` beside it.
 */
#include "engine/camera/speed_zoom.h"

#include "engine/camera/follow_camera.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {

CRUMPLE_COMPONENT(SpeedZoom);

void SpeedZoom::describe(Schema<SpeedZoom>& schema) {
    schema.field("fullSpeed", &SpeedZoom::fullSpeed).positive();
    schema.field("growth", &SpeedZoom::growth).positive();
    schema.field("smoothing", &SpeedZoom::smoothing).positive();
    schema.check(
        [](const SpeedZoom& self) { return self.object().find<FollowCamera>() ? "" : "needs a FollowCamera"; });
}

void SpeedZoom::start() {
    restingSize_ = object().get<FollowCamera>().ownSize();
}

void SpeedZoom::lateUpdate() {
    const auto& follower = object().get<FollowCamera>();
    if (!follower.running() || !follower.inControl() || follower.isZooming()) return;
    // With the defaults, a speed of 20 is half of 40 and asks for 1.2 times the resting size;
    // beyond 40 it stays at 1.4.
    const float wanted = restingSize_ * blend(1.0f, growth, clamp01(follower.speed() / fullSpeed));
    float& size = object().get<Camera>().size;
    // The exponential share makes the easing independent of the frame rate: about 63% of the gap
    // closes in each `smoothing` seconds.
    size = blend(size, wanted, -std::expm1(-gameTime().delta() / smoothing));
}

}  // namespace crumple
