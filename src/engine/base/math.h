#pragma once

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

namespace crumple {

/// A point or a direction, with y up. Angles are in degrees, anticlockwise, everywhere.
using Vec2 = glm::vec2;
using glm::distance;
using glm::dot;
using glm::length;

constexpr float kPi = std::numbers::pi_v<float>;

constexpr float toRadians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends without clamping `t`.
template <class T>
constexpr T blend(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline bool isFinite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
inline float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
inline Vec2 perpendicular(Vec2 v) {
    return {-v.y, v.x};
}

/// The unit vector along `v`; zero for a vector too short to have a direction.
inline Vec2 normalized(Vec2 v) {
    const float size = length(v);
    return size > 1e-5f ? v / size : Vec2{};
}

inline Vec2 directionOf(float degrees) {
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}
inline float angleOf(Vec2 v) {
    return toDegrees(std::atan2(v.y, v.x));
}

/// `v` turned by the angle whose unit vector is `axis`.
inline Vec2 rotated(Vec2 v, Vec2 axis) {
    return axis * v.x + perpendicular(axis) * v.y;
}
inline Vec2 rotated(Vec2 v, float degrees) {
    return rotated(v, directionOf(degrees));
}

/// The same angle from 0 to 360.
inline float wrapAngle(float degrees) {
    return degrees - 360 * std::floor(degrees / 360);
}
/// The shortest turn between two angles, from -180 to 180.
inline float angleBetween(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

inline Vec2 moveTowards(Vec2 from, Vec2 to, float step) {
    return distance(from, to) <= step ? to : from + normalized(to - from) * step;
}

/// An axis-aligned box.
struct Bounds {
    Vec2 min;
    Vec2 max;

    static Bounds around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 centre() const { return (min + max) / 2.0f; }
    Vec2 size() const { return max - min; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool overlaps(const Bounds& b) const {
        return min.x <= b.max.x && b.min.x <= max.x && min.y <= b.max.y && b.min.y <= max.y;
    }
    bool operator==(const Bounds&) const = default;
};

}  // namespace crumple
