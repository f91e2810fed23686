#include "engine/scene/object.h"

namespace crumple {

void Object::setLocalPosition(Vec2 position) {
    if (std::exchange(localPosition_, position) != position) invalidateTransform();
}

void Object::setLocalRotation(float degrees) {
    if (std::exchange(localRotation_, degrees) != degrees) invalidateTransform();
}

void Object::setLocalScale(Vec2 scale) {
    if (std::exchange(localScale_, scale) != scale) invalidateTransform();
}

void Object::setOrigin(Vec2 origin) {
    if (std::exchange(origin_, origin) != origin) invalidateTransform();
}

void Object::setPosition(Vec2 position) {
    setLocalPosition((parent_ ? parent_->transform().undo(position) : position) - origin_);
}

void Object::setRotation(float degrees) {
    setLocalRotation(parent_ ? parent_->transform().undoAngle(degrees) : degrees);
}

void Object::invalidateTransform() {
    // Whatever is below a stale object is stale already.
    if (std::exchange(transformStale_, true)) return;
    for (const auto& child : children_) child->invalidateTransform();
}

void Object::refreshTransform() const {
    const Vec2 position = origin_ + localPosition_;
    if (parent_) {
        const Transform& above = parent_->transform();
        transform_ = Transform(above.apply(position), above.applyAngle(localRotation_), above.scale() * localScale_);
    } else {
        transform_ = Transform(position, localRotation_, localScale_);
    }
    transformStale_ = false;
    ++revision_;
}

}  // namespace crumple
