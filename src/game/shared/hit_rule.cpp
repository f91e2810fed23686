/*
 * Grades a joint's load as a share of the full load, and derives the effects from the resulting
 * alpha.
 */
#include "game/shared/hit_rule.h"

#include "game/shared/numbers.h"

namespace crumple {
namespace {

constexpr float kLeastScoringForce = 200;
constexpr float kPointsPerForce = 0.1f;
constexpr float kPointsPerForceOfFullHit = 0.2f;
constexpr float kAllBonesForce = 1'000'000;

constexpr int kDustAlpha = 120;
constexpr int kSplashAlpha = 180;
constexpr int kBreakAlpha = 220;
constexpr int kFullAlpha = 255;

}  // namespace

Hit rateHit(float force, float maxForce) {
    // An infinite load would otherwise count as a full hit, and one that is not a number has no
    // valid alpha.
    if (!std::isfinite(force)) return {};
    const bool full = force >= maxForce;
    const int alpha = full ? kFullAlpha : static_cast<int>(force / maxForce * kFullAlpha);
    // With a `maxForce` of 1000, a force of 500 gives 50 points and alpha 127, enough for dust
    // only; 1000 gives 200 points and breaks the bone.
    const float rate = full ? kPointsPerForceOfFullHit : force > kLeastScoringForce ? kPointsPerForce : 0;
    return {.points = saturate(force * rate),
            .alpha = alpha,
            .raisesDust = alpha >= kDustAlpha,
            .splashes = alpha >= kSplashAlpha,
            .breaksBone = alpha >= kBreakAlpha,
            .showsAllBones = force > kAllBonesForce};
}

}  // namespace crumple
