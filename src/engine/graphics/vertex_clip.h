#pragma once

#include <vector>

#include "engine/graphics/draw_list.h"

namespace crumple {

/// The point a fraction `t` of the way from `a` to `b`, its colour and texel with it.
DrawList::Vertex between(const DrawList::Vertex& a, const DrawList::Vertex& b, float t);

/// Cuts a convex polygon to the side of an axis where its points' coordinate is at least, or at most, `edge`. The
/// points made on the edge lie exactly on it. `spare` is room to work in.
void cutAt(std::vector<DrawList::Vertex>& polygon, std::vector<DrawList::Vertex>& spare, int axis, float edge,
           bool keepAbove);

/// Cuts a convex polygon to a box; it may be left with fewer than three points.
void cutTo(const Bounds& box, std::vector<DrawList::Vertex>& polygon, std::vector<DrawList::Vertex>& spare);

}  // namespace crumple
