#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace crumple {

/// Positive for an anticlockwise outline.
float signedArea(std::span<const Vec2> outline);

/// Cuts a simple polygon, wound either way, into triangles by ear clipping: three indices for each.
std::vector<int> triangulate(std::span<const Vec2> outline);

}  // namespace crumple
