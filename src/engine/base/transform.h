#pragma once

#include "engine/base/math.h"

namespace crumple {

/// Scale, then rotation, then translation. Composing never shears: a turned child of a stretched parent keeps its
/// right angles.
class Transform {
public:
    Transform() = default;
    explicit Transform(Vec2 position, float rotation = 0, Vec2 scale = {1, 1})
        : position_(position),
          scale_(scale),
          axis_(rotation == 0 ? Vec2{1, 0} : directionOf(rotation)),
          rotation_(rotation) {}

    Vec2 position() const { return position_; }
    float rotation() const { return rotation_; }
    Vec2 scale() const { return scale_; }
    Vec2 right() const { return axis_; }
    Vec2 up() const { return perpendicular(axis_); }

    Vec2 apply(Vec2 point) const { return position_ + rotated(point * scale_, axis_); }
    /// The upright box around a box.
    Bounds apply(const Bounds& box) const {
        const Vec2 x = right() * (box.size().x * scale_.x), y = up() * (box.size().y * scale_.y);
        return Bounds::around(apply(box.centre()), {std::abs(x.x) + std::abs(y.x), std::abs(x.y) + std::abs(y.y)});
    }
    float applyAngle(float degrees) const { return rotation_ + handedness() * degrees; }

    /// The inverse of `apply`. An axis scaled to nothing has lost its coordinate, which reads as 0.
    Vec2 undo(Vec2 point) const { return undoScale(rotated(point - position_, Vec2{axis_.x, -axis_.y})); }
    float undoAngle(float degrees) const { return handedness() * (degrees - rotation_); }
    Vec2 undoScale(Vec2 v) const { return {scale_.x == 0 ? 0 : v.x / scale_.x, scale_.y == 0 ? 0 : v.y / scale_.y}; }

    Transform operator*(const Transform& child) const {
        return Transform(apply(child.position_), applyAngle(child.rotation_), scale_ * child.scale_);
    }

private:
    float handedness() const { return scale_.x * scale_.y < 0 ? -1.0f : 1.0f; }

    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 axis_{1, 0};
    float rotation_ = 0;
};

}  // namespace crumple
