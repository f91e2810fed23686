/*
 * Stores placement relative to the parent and works out the world transform only when it is read.
 * A setter that changes something marks the object and its descendants stale, then tells the
 * watchers of moves. The world-space setters convert to local values first and go through the
 * local ones.
 */
#include "engine/scene/object.h"

namespace crumple {

void Object::setLocalPosition(Vec2 position) {
    if (std::exchange(localPosition_, position) == position) return;
    invalidateTransform();
    noteMove();
}

void Object::setLocalRotation(float degrees) {
    if (std::exchange(localRotation_, degrees) == degrees) return;
    invalidateTransform();
    noteMove();
}

void Object::setLocalScale(Vec2 scale) {
    if (std::exchange(localScale_, scale) == scale) return;
    invalidateTransform();
    noteMove();
}

void Object::setOrigin(Vec2 origin) {
    if (std::exchange(origin_, origin) == origin) return;
    invalidateTransform();
    noteMove();
}

// Reverses refreshTransform, which adds the origin before applying the parent. Under an unrotated,
// unscaled parent at (10, 0), with origin (1, 0), the world point (16, 0) becomes (5, 0).
Vec2 Object::localPositionOf(Vec2 position) const {
    return (parent_ ? parent_->transform().undo(position) : position) - origin_;
}

float Object::localRotationOf(float degrees) const {
    return parent_ ? parent_->transform().undoAngle(degrees) : degrees;
}

void Object::setPosition(Vec2 position) {
    setLocalPosition(localPositionOf(position));
}

void Object::setRotation(float degrees) {
    setLocalRotation(localRotationOf(degrees));
}

void Object::placeBySimulation(Vec2 position, float degrees) {
    const Vec2 local = localPositionOf(position);
    if (std::exchange(localPosition_, local) != local) invalidateTransform();
    const float angle = localRotationOf(degrees);
    if (std::exchange(localRotation_, angle) != angle) invalidateTransform();
}

void Object::noteMove() {
    // The first move in a round stamps the object, and later ones stop here without visiting the
    // children until endMoveRound raises the number. With no watched object at all, the stamp is
    // not even written.
    if (watchedObjects_ == 0 || std::exchange(movedInRound_, moveRound_) == moveRound_) return;
    if (moveWatchers_ > 0) forEachComponent([](Component& component) { component.onMoved(); });
    for (const auto& child : children_) child->noteMove();
}

void Object::invalidateTransform() {
    // Whatever is below a stale object is stale already.
    if (std::exchange(transformStale_, true)) return;
    for (const auto& child : children_) child->invalidateTransform();
}

void Object::refreshTransform() const {
    const Vec2 position = origin_ + localPosition_;
    if (parent_) {
        // Reading through transform() refreshes a stale parent first, so no object becomes fresh
        // below a stale one. invalidateTransform relies on that when it stops early.
        const Transform& above = parent_->transform();
        transform_ = Transform(above.apply(position), above.applyAngle(localRotation_), above.scale() * localScale_);
    } else {
        transform_ = Transform(position, localRotation_, localScale_);
    }
    transformStale_ = false;
    // Counted here and not in the setters, so several moves between two reads raise it once.
    ++revision_;
}

}  // namespace crumple
