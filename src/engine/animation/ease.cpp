#include "engine/animation/ease.h"

#include "engine/base/math.h"

namespace crumple {
namespace {

constexpr float kOvershoot = 1.7f;  ///< Swings a tenth of the way too far.

float windUp(float t) {
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A fall and three rebounds, each half as long as the arc before it.
float bounce(float t) {
    constexpr float kFallsLong = 2.75f;
    float fromApex = t * kFallsLong;
    float halfArc = 1;
    while (fromApex > halfArc) {
        fromApex -= halfArc * 1.5f;
        halfArc /= 2;
    }
    return 1 - halfArc * halfArc + fromApex * fromApex;
}

}  // namespace

float eased(Ease ease, float progress) {
    const float t = clamp01(progress);
    if (t == 0 || t == 1) return t;
    switch (ease) {
        case Ease::none:
        case Ease::linear: break;
        case Ease::in: return t * t;
        case Ease::out: return t * (2 - t);
        case Ease::inOut: return t * t * (3 - 2 * t);
        case Ease::inBack: return windUp(t);
        case Ease::outBack: return 1 - windUp(1 - t);
        case Ease::outBounce: return bounce(t);
        case Ease::step: return 0;
    }
    return t;
}

}  // namespace crumple
