/*
 * Decides from a gesture's touches when a tap, pan, rotation or pinch begins, goes on and ends.
 * Moving beyond a threshold starts a drag, turn or pinch but cancels a tap. Each motion is stored
 * in its field before `carryOn`, so that it can be read from then on.
 */
#include "engine/input/recognisers.h"

#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace crumple {
namespace {

constexpr float kTapSlack = 16;
constexpr float kRotateThreshold = 4;
constexpr float kPinchThreshold = 4;
/// Closer than this to the centre of a turn or to the other finger, a finger's jitter would swamp its motion.
constexpr float kShortestLever = 6;
constexpr float kScalePerNotch = 1.12f;

bool isLever(Vec2 pixels) {
    return length(pixels) >= kShortestLever * Canvas::scale();
}

}  // namespace

void TapGesture::recognise() {
    if (movedBeyond(kTapSlack)) {
        cancel();
    } else if (lifted()) {
        report(State::ended);
    }
}

void PanGesture::recognise() {
    Vec2 step;
    // Until the pan begins, the whole way since landing counts, so the first step includes the
    // motion that crossed the threshold.
    for (const Touch& touch : touches()) step += active() ? touch.delta() : touch.position - touch.start;
    step /= static_cast<float>(touchCount());

    if (!active()) {
        if (!movedBeyond(threshold)) return;
        slowSeconds_ = 0;
        reportedTouches_ = 0;
    }
    if (resting()) {
        // At rest, small steps add up unreported; once their sum crosses the threshold, it goes
        // out as a single step.
        restDrift_ += step;
        if (length(restDrift_) <= threshold * Canvas::scale()) {
            if (lifted()) report(State::ended);
            return;
        }
        step = restDrift_;
        slowSeconds_ = 0;
    } else {
        const float seconds = gameTime().realDelta();
        // At a `restSpeed` of 20, a scale of 2 and a frame of 0.05 seconds, a step under 2 pixels
        // is slow. One faster frame starts the count again.
        slowSeconds_ = length(step) < restSpeed * Canvas::scale() * seconds ? slowSeconds_ + seconds : 0;
    }

    restDrift_ = {};
    delta_ = step;
    // The count alone would miss one finger replacing another, hence the look for new touches.
    touchesChanged_ =
        std::exchange(reportedTouches_, touchCount()) != touchCount() || std::ranges::any_of(touches(), &Touch::began);
    carryOn(lifted());
}

void RotateGesture::recognise() {
    ensure(target() != nullptr, "a rotation needs an object to turn about");
    if (!active() && !movedBeyond(kRotateThreshold)) return;

    const Touch& touch = touches().front();
    const Vec2 centre = Camera::main()->worldToScreen(target()->position());
    const Vec2 from = (active() ? touch.previous : touch.start) - centre;
    const Vec2 to = touch.position - centre;
    degrees_ = isLever(from) && isLever(to) ? angleBetween(angleOf(from), angleOf(to)) : 0;
    carryOn(lifted());
}

void PinchGesture::recognise() {
    if (touchCount() < 2 || (!active() && !movedBeyond(kPinchThreshold))) return;

    const Touch& first = touches()[0];
    const Touch& second = touches()[1];
    const Vec2 from = second.previous - first.previous;
    const Vec2 to = second.position - first.position;
    // Fingers 100 pixels apart that spread to 110 give 1.1; too short a lever gives 1, which
    // changes nothing.
    scale_ = isLever(from) && isLever(to) ? length(to) / length(from) : 1;
    carryOn(first.ended || second.ended);
}

void PinchGesture::onWheel(float notches) {
    if (active()) return;
    // Two notches give 1.12 squared, about 1.25, and negative ones shrink. Each turn is a whole
    // pinch, begun and ended at once.
    scale_ = std::pow(kScalePerNotch, notches);
    setFocus(input().pointer());
    carryOn(/*last=*/true);
}

}  // namespace crumple
