/*
 * Moves each enabled camera towards the weighted mean of its targets and lays a fading shake on
 * top. The shake's offset is kept apart in `jolt_` and taken off before following, so it never
 * feeds back into the motion. While control is yielded, following and shaking stop, and size
 * changes go to a stored value that the camera receives when control is regained.
 */
#include "engine/camera/follow_camera.h"

#include "engine/animation/tween.h"
#include "engine/graphics/camera.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace crumple {
namespace {

constexpr float kSmallestSize = 0.1f;
/// How many times faster the camera closes in on a target near the edge of the view than on one at its centre.
constexpr float kTightnessAtEdge = 5;
/// The two axes shake at rates that never fall into step.
constexpr Vec2 kShakeRates{1, 1.37f};

}  // namespace

CRUMPLE_COMPONENT(FollowCamera);

void FollowCamera::Shake::describe(Schema<Shake>& schema) {
    schema.field("strength", &Shake::strength);
    schema.field("seconds", &Shake::seconds).positive();
    schema.field("frequency", &Shake::frequency).positive();
}

void FollowCamera::describe(Schema<FollowCamera>& schema) {
    schema.field("offset", &FollowCamera::offset);
    schema.field("smoothing", &FollowCamera::smoothing).positive();
    schema.field("shakes", &FollowCamera::shakes).atLeast(2);
    schema.check([](const FollowCamera& self) { return self.object().find<Camera>() ? "" : "needs a Camera"; });
}

void FollowCamera::moveAll() {
    world().roster<FollowCamera>().forEach([](FollowCamera& camera) { camera.move(); });
}

void FollowCamera::onEnabled() {
    world().roster<FollowCamera>().join(*this, seat_);
}

void FollowCamera::onDisabled() {
    seat_.leave();
    halt();
}

void FollowCamera::halt() {
    // Forgetting the old aim keeps a later restart from steering halfway back towards it.
    lastAim_.reset();
    speed_ = shake_.strength = 0;
    object().setPosition(object().position() - std::exchange(jolt_, {}));
}

void FollowCamera::addTarget(Object& target, float weightX, float weightY) {
    // Adding a known target again replaces its weights instead of counting it twice.
    removeTarget(target);
    targets_.push_back({target, {weightX, weightY}});
}

void FollowCamera::removeTarget(const Object& target) {
    std::erase_if(targets_, [&](const Target& known) { return !known.object || known.object.get() == &target; });
}

void FollowCamera::snapToTargets() {
    // Storing the aim as well makes the next move start from here, not from the aim before the
    // jump.
    lastAim_ = aim();
    if (lastAim_) object().setPosition(*lastAim_ + jolt_);
}

// Each axis is averaged by its own weights: with no offset, targets at x 0 and 10 weighing 1 and 3
// give 7.5. An axis without weight keeps the camera's coordinate, and with no weight on either
// there is no aim.
std::optional<Vec2> FollowCamera::aim() const {
    Vec2 sum;
    Vec2 weights;
    for (const auto& [target, weight] : targets_) {
        if (!target || target->destroyed()) continue;
        sum += (target->position() + offset) * weight;
        weights += weight;
    }
    if (weights == Vec2{}) return std::nullopt;
    const Vec2 here = object().position() - jolt_;
    return Vec2{weights.x > 0 ? sum.x / weights.x : here.x, weights.y > 0 ? sum.y / weights.y : here.y};
}

void FollowCamera::move() {
    if (!inControl()) return;
    const float seconds = gameTime().delta();
    const Vec2 from = object().position() - jolt_;
    const Vec2 to = followFrom(from, seconds);
    // A frame of no duration keeps the last speed rather than dividing by zero.
    if (seconds > 0) speed_ = distance(from, to) / seconds;
    jolt_ = advanceShake();
    object().setPosition(to + jolt_);
}

Vec2 FollowCamera::followFrom(Vec2 position, float seconds) {
    const std::optional<Vec2> before = std::exchange(lastAim_, aim());
    if (!lastAim_) return position;
    // Aiming at the middle of the frame's motion keeps the lag the same as slow motion begins and ends.
    const Vec2 goal = blend(before.value_or(*lastAim_), *lastAim_, 0.5f);
    const float towardsEdge = clamp01(distance(position, goal) / ownSize());
    // Halfway to the edge, 0.5 squared gives a tightness of 2; the pull stays gentle near the
    // centre.
    const float tightness = blend(1.0f, kTightnessAtEdge, towardsEdge * towardsEdge);
    // The share of the gap closed is 1 - exp(-seconds * tightness / smoothing). It stays below 1
    // for long frames, and for a fixed goal and tightness two short frames close as much as one
    // long one.
    return blend(position, goal, -std::expm1(-seconds * tightness / smoothing));
}

Vec2 FollowCamera::spread() const {
    Vec2 widest{};
    for (const Target& one : targets_) {
        for (const Target& other : targets_) {
            if (!one.object || !other.object) continue;
            const Vec2 gap = one.object->position() - other.object->position();
            // Every pair is met in both orders, so the largest signed gap is also the largest
            // distance on that axis.
            widest = {std::max(widest.x, gap.x), std::max(widest.y, gap.y)};
        }
    }
    return widest;
}

void FollowCamera::zoomTo(float size, float seconds, Ease ease) {
    // Two tweens running at once would both write the size.
    if (zoom_) zoom_->stop();
    const auto set = [this](float value) { setOwnSize(value); };
    zoom_ = tweenFloat(*this, ownSize(), size, set, {seconds, ease});
}

bool FollowCamera::isZooming() const {
    return zoom_ && zoom_->running();
}

void FollowCamera::dollyZoom(float fieldOfView, float seconds, Ease ease) {
    if (dolly_) dolly_->stop();
    const auto set = [this](float value) { fieldOfView_ = value; };
    dolly_ = tweenFloat(*this, fieldOfView_, fieldOfView, set, {seconds, ease});
}

void FollowCamera::yieldControl() {
    // Yielding twice is harmless to the stored size, because `ownSize` already returns it the
    // second time.
    sizeToReturnTo_ = ownSize();
    halt();
}

void FollowCamera::regainControl() {
    // Must be read before the reset, after which `ownSize` would give whatever size the camera was
    // flown to.
    const float size = ownSize();
    sizeToReturnTo_.reset();
    setOwnSize(size);
}

float FollowCamera::ownSize() const {
    return sizeToReturnTo_.value_or(object().get<Camera>().size);
}

// While control is yielded this changes only the size to return to, so a zoom begun then shows up
// afterwards.
void FollowCamera::setOwnSize(float size) {
    (inControl() ? object().get<Camera>().size : *sizeToReturnTo_) = std::max(size, kSmallestSize);
}

void FollowCamera::shake(int preset) {
    ensure(preset >= 0 && preset < std::ssize(shakes), "no such shake preset");
    // A shake gives way only to one at least as strong as what is left of it after fading.
    if (!running() || !inControl() || shakes[preset].strength < shakeStrength()) return;
    shake_ = shakes[preset];
    shakeAge_ = 0;
}

float FollowCamera::shakeStrength() const {
    return shake_.strength * (1 - eased(Ease::out, shakeAge_, shake_.seconds));
}

Vec2 FollowCamera::advanceShake() {
    // Shakes run in real time, so slow motion does not stretch them, but a time scale of 0 freezes
    // them.
    if (gameTime().scale() > 0) shakeAge_ += gameTime().realDelta();
    const Vec2 phase = kShakeRates * (2 * kPi * shake_.frequency * shakeAge_);
    // Scaling by the own size makes a shake look equally strong at any zoom.
    return Vec2{std::sin(phase.x), std::sin(phase.y)} * (shakeStrength() * ownSize());
}

}  // namespace crumple
