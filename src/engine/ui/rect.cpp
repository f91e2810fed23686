/*
 * Works out a box from its own settings and the box above it, and puts its object where that box
 * hangs. Bounds are computed afresh at each call, climbing on through stretched parents, while the
 * object's origin moves only when hang() runs. Placement looks up the nearest Rect or Canvas above
 * and keeps it for later calls.
 */
#include "engine/ui/rect.h"

#include <glm/common.hpp>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"

namespace crumple {

CRUMPLE_COMPONENT(Rect);

void Rect::describe(Schema<Rect>& schema) {
    schema.field("size", &Rect::size_);
    schema.field("anchor", &Rect::anchor_);
    schema.field("pivot", &Rect::pivot_);
    schema.field("stretch", &Rect::stretch_);
}

Bounds Rect::bounds() const {
    const Vec2 inherited = stretch_ == Stretch::none ? Vec2{} : parentBounds().size() * stretchedAxes();
    const Vec2 full = glm::max(size_ + inherited, Vec2{});
    return {-full * pivot_, full * (1.0f - pivot_)};
}

Bounds Rect::placedBounds() const {
    const Transform& transform = object().transform();
    const Bounds box = bounds();
    const Vec2 half = box.size() * transform.scale() / 2.0f;
    // Adds up how far each turned half side reaches along x and y: a 100 by 20 box at a quarter
    // turn gives (0, 50) + (10, 0), so 20 by 100.
    const Vec2 reach = glm::abs(transform.right() * half.x) + glm::abs(transform.up() * half.y);
    return Bounds::around(transform.apply(box.centre()), reach * 2.0f);
}

bool Rect::contains(Vec2 point) const {
    const Transform& transform = object().transform();
    return transform.scale().x * transform.scale().y != 0 && bounds().contains(transform.undo(point));
}

void Rect::hang() {
    const Bounds area = parentBounds();
    const Vec2 anchored = area.min + area.size() * anchor_;
    // Taking off the box's own centre makes up for a pivot that is not in the middle.
    const Vec2 centred = area.centre() - bounds().centre();
    object().setOrigin(glm::mix(anchored, centred, stretchedAxes()));
}

void Rect::onPlaced() {
    noteLayoutChange();
    // Cleared before the climb, whose condition would otherwise end it at once and keep the former
    // parent.
    parent_ = nullptr;
    fillsCanvas_ = false;
    for (Object* above = object().parent(); above && !parent_ && !fillsCanvas_; above = above->parent()) {
        parent_ = above->find<Rect>();
        fillsCanvas_ = above->find<Canvas>() != nullptr;
    }
    hang();
}

void Rect::onCreated() {
    // One that is added in code has not been placed.
    onPlaced();
}

void Rect::onEnabled() {
    world().roster<Rect>().join(*this, seat_);
    noteLayoutChange();
    hang();
}

void Rect::onDisabled() {
    seat_.leave();
    noteLayoutChange();
}

Bounds Rect::parentBounds() const {
    // Comes first because one object above may carry both a Canvas and a Rect.
    if (fillsCanvas_) return Bounds::around({}, Canvas::size());
    return parent_ ? parent_->bounds() : Bounds{};
}

Vec2 Rect::stretchedAxes() const {
    return Vec2(stretch_ == Stretch::x || stretch_ == Stretch::both,
                stretch_ == Stretch::y || stretch_ == Stretch::both);
}

const char* needsRect(const Component& component) {
    return component.object().find<Rect>() ? "" : "needs a Rect on its object";
}

}  // namespace crumple
