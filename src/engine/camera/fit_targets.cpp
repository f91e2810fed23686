/*
 * Widens the follow camera's own size as its targets spread, and eases it back as they gather.
 * Other zooms take precedence while they run.
 */
#include "engine/camera/fit_targets.h"

#include "engine/camera/follow_camera.h"
#include "engine/graphics/screen.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {
namespace {

constexpr float kCloseEnough = 0.01f;

}  // namespace

CRUMPLE_COMPONENT(FitTargets);

void FitTargets::describe(Schema<FitTargets>& schema) {
    schema.field("leastSize", &FitTargets::leastSize).positive();
    schema.field("margin", &FitTargets::margin);
    schema.field("seconds", &FitTargets::seconds).positive();
}

void FitTargets::lateUpdate() {
    auto& follower = object().get<FollowCamera>();
    if (!follower.enabled() || follower.isZooming()) return;
    const Vec2 reach = follower.spread() / 2.0f + margin;
    // A spread of 30 by 10 with margin 5 reaches 20 by 10; at aspect 2 both axes need size 10.
    const float needed = std::max(reach.x / screen().aspect(), reach.y);
    if (needed <= leastSize && !widened_) return;
    const float size =
        blend(std::max(needed, leastSize), follower.ownSize(), std::exp(-gameTime().realDelta() / seconds));
    // Keeps the easing going after the targets have gathered, until the size is nearly
    // `leastSize`.
    widened_ = size > leastSize + kCloseEnough;
    follower.zoomTo(size, 0, Ease::linear);
}

}  // namespace crumple
