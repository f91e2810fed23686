/*
 * Moves a content child within a window, by finger, wheel, glide or a call to reveal something. A
 * held touch shifts the content and tracks its speed; once it is let go, glide() carries that
 * speed on, slows it and pulls the content back from beyond its ends. All of them measure against
 * range(), by way of overshoot(). A settled view remembers its footing, so that later frames can
 * skip the work.
 */
#include "engine/ui/scroll_view.h"

#include <glm/common.hpp>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"

namespace crumple {
namespace {

// Rates are per real second, of an exponential decay; lengths and speeds are in the view's own units.
constexpr float kFriction = 3;
constexpr float kFrictionBeyondEnd = 30;
constexpr float kSpring = 14;
constexpr float kSpeedTracking = 25;
/// Pulled this far beyond an end, the content follows the finger at a quarter of its pace.
constexpr float kStretch = 80;
constexpr float kRestingSpeed = 8;
constexpr float kRestingGap = 0.1f;
constexpr float kRacingSpeed = 300;
constexpr float kWheelStep = 90;

/// What a decay leaves after this frame.
float kept(float rate) {
    // Being exponential in time, two short frames leave as much as one of their joint length.
    return std::exp(-rate * gameTime().realDelta());
}

}  // namespace

CRUMPLE_COMPONENT(ScrollView);

void ScrollView::describe(Schema<ScrollView>& schema) {
    schema.inherit<Widget>();
    schema.field("content", &ScrollView::content).required();
    schema.field("axis", &ScrollView::axis);
    // The range is worked out from the content's local position in the view's own space, which
    // holds only for a direct child.
    schema.check([](const ScrollView& view) {
        return view.content && view.content->object().parent() == &view.object() ? "" : "needs a child as its content";
    });
}

Vec2 ScrollView::position() const {
    return content->object().localPosition();
}

void ScrollView::setPosition(Vec2 position) {
    // Without this, the next glide would carry the content on from its new place.
    stop();
    content->object().setLocalPosition(position);
}

Bounds ScrollView::range() const {
    const Object& moved = content->object();
    const Bounds window = object().get<Rect>().bounds();
    const Bounds box = content->bounds();
    // Here the far edges of content and window meet, and at `most` the near ones. A window from
    // -100 to 100 around content 500 high, with a central pivot and no offset, gives -150 to 150.
    // Content only 100 high gives 50 and -50, the wrong way round; the spare 100 is then shared
    // out by the pivot, so that both limits become 0.
    const Vec2 least = window.max - box.max * moved.localScale() - moved.origin();
    const Vec2 most = window.min - box.min * moved.localScale() - moved.origin();
    const Vec2 spare = glm::max(least - most, Vec2{});
    return {least - spare * (1.0f - content->pivot()), most + spare * content->pivot()};
}

void ScrollView::reveal(const Rect& target) {
    const Bounds window = object().get<Rect>().placedBounds();
    const Bounds box = target.placedBounds();
    // One term lifts a box that starts before the window, the other draws back one that ends after
    // it: with a window from 0 to 100, a box from 130 to 150 shifts by -50.
    const Vec2 shift = glm::max(window.min - box.min, Vec2{}) + glm::min(window.max - box.max, Vec2{});
    const Vec2 wanted = position() + object().transform().undoScale(shift) * freeAxes();
    setPosition(wanted - overshoot(wanted));
}

bool ScrollView::movesAlong(Vec2 direction) const {
    return std::abs(direction.x) > std::abs(direction.y) ? axis != ScrollAxis::y : axis != ScrollAxis::x;
}

bool ScrollView::racing() const {
    return length(velocity_) > kRacingSpeed;
}

void ScrollView::onEnabled() {
    world().roster<ScrollView>().join(*this, seat_);
}

void ScrollView::onDisabled() {
    seat_.leave();
    stop();
}

void ScrollView::onTouchHeld(const Touch& touch) {
    const Vec2 pull = (toLocal(touch.position) - toLocal(touch.previous)) * freeAxes();
    // Judged at the place the full pull would reach: 80 units beyond an end the strain is 2, and
    // its square divides the pull by 4.
    const Vec2 strain = 1.0f + glm::abs(overshoot(position() + pull)) / kStretch;
    const Vec2 shift = pull / (strain * strain);
    moveBy(shift);
    if (const float seconds = gameTime().realDelta(); seconds > 0) {
        velocity_ = blend(shift / seconds, velocity_, kept(kSpeedTracking));
    }
}

void ScrollView::onTouchUp(Release how) {
    // Any other release keeps the tracked speed for glide() to use.
    if (how == Release::lost) stop();
}

void ScrollView::turnWheel(float notches) {
    const Vec2 wanted = position() + (axis == ScrollAxis::x ? Vec2{1, 0} : Vec2{0, -1}) * notches * kWheelStep;
    setPosition(wanted - overshoot(wanted));
}

ScrollView::Footing ScrollView::footing() const {
    const Object& moved = content->object();
    return {Rect::layoutRevision(), Canvas::size(), moved.localPosition(), moved.localScale(), moved.origin()};
}

void ScrollView::glide() {
    if (held()) return;
    // Most views are on menus out of sight, at rest, whose Rects would otherwise be read every frame.
    const Footing now = footing();
    // The footing is compared as well as the speed, since a new layout, screen size or position
    // can put resting content out of range.
    if (velocity_ == Vec2{} && rest_ == now) return;
    rest_.reset();
    moveBy(velocity_ * gameTime().realDelta());
    const Vec2 beyond = overshoot(position());
    // `now` was taken before the move, but still holds here because a speed of zero moved nothing.
    if (velocity_ == Vec2{} && beyond == Vec2{}) rest_ = now;
    for (const int i : {0, 1}) velocity_[i] *= kept(beyond[i] == 0 ? kFriction : kFrictionBeyondEnd);
    if (length(velocity_) < kRestingSpeed) stop();
    // The spring covers a share of the gap each frame and would never quite arrive, so the last
    // bit is closed in one step.
    moveBy(-beyond * (length(beyond) < kRestingGap ? 1 : 1 - kept(kSpring)));
}

void ScrollView::moveBy(Vec2 shift) {
    content->object().setLocalPosition(position() + shift);
}

Vec2 ScrollView::overshoot(Vec2 position) const {
    const Bounds limits = range();
    // An axis that does not scroll reports no overshoot, so content set out of range along it is
    // left there.
    return (position - glm::clamp(position, limits.min, limits.max)) * freeAxes();
}

}  // namespace crumple
