#pragma once

#include <box2d/box2d.h>

#include "engine/base/math.h"

namespace crumple {

inline b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 fromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

/// What a fixture, body or joint stands for.
template <class T, class Part>
T& ownerOf(Part& part) {
    return *reinterpret_cast<T*>(part.GetUserData().pointer);
}
template <class Definition>
void setOwner(Definition& definition, void* owner) {
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(owner);
}

// Box2D aborts on some numbers and spreads others, so every number passes one of these on its way in.

constexpr float kFarthest = 1e5f;
constexpr float kStrongest = 1e9f;

inline bool isWithinReach(Vec2 point) {
    return std::abs(point.x) <= kFarthest && std::abs(point.y) <= kFarthest;
}
/// Not a number counts as 0.
inline float limited(float value, float least, float most) {
    return std::clamp(std::isnan(value) ? 0 : value, least, most);
}
inline Vec2 limited(Vec2 v, float most) {
    return {limited(v.x, -most, most), limited(v.y, -most, most)};
}

}  // namespace crumple
