#pragma once

#include <vector>

#include "engine/base/math.h"

namespace crumple {

/// Winds an outline anticlockwise and drops the points at which it does not turn.
void tidyOutline(std::vector<Vec2>& outline);

/// Cuts a tidy outline from corner to corner into few convex pieces, each wound anticlockwise.
std::vector<std::vector<Vec2>> convexPieces(const std::vector<Vec2>& outline, std::size_t mostCorners);

}  // namespace crumple
