#pragma once

#include <numeric>
#include <span>

#include <glm/common.hpp>

#include "engine/base/math.h"

namespace crumple {

/// The little vector arithmetic of drawn shapes.
struct UtilShape {
    static Vec2 Centroid(std::span<const Vec2> points) {
        return std::accumulate(points.begin(), points.end(), Vec2(0)) / static_cast<float>(points.size());
    }
    static Vec2 Abs(Vec2 vector) { return glm::abs(vector); }
};

}  // namespace crumple
