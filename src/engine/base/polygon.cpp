/*
 * Splits an outline into triangles by cutting off one corner at a time. The sign of the area
 * settles the winding first, so that a positive cross product marks a convex corner throughout the
 * search for ears.
 */
#include "engine/base/polygon.h"

#include <numeric>

namespace crumple {
namespace {

bool covers(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
    // Corners are compared by position, so neither the ear's own points nor duplicates of them
    // block it.
    if (point == a || point == b || point == c) return false;
    return cross(b - a, point - a) >= 0 && cross(c - b, point - b) >= 0 && cross(a - c, point - c) >= 0;
}

}  // namespace

float signedArea(std::span<const Vec2> outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        twice += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return twice / 2;
}

std::vector<int> triangulate(std::span<const Vec2> outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    if (signedArea(outline) < 0) std::ranges::reverse(left);

    std::vector<int> triangles;
    while (left.size() >= 3) {
        const auto at = [&](std::size_t i) { return left[i % left.size()]; };
        // The plumpest ear goes first: slivers make poor colliders.
        std::size_t best = 0;
        float bestPlumpness = 0;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const Vec2 a = outline[at(i)], b = outline[at(i + 1)], c = outline[at(i + 2)];
            // Twice the area over the summed squares of the sides, so size does not matter.
            const float plumpness = cross(b - a, c - b) / (dot(b - a, b - a) + dot(c - b, c - b) + dot(a - c, a - c));
            if (!(plumpness > bestPlumpness)) continue;
            if (std::ranges::any_of(left, [&](int other) { return covers(a, b, c, outline[other]); })) continue;
            best = i;
            bestPlumpness = plumpness;
        }
        // No ear is left, as when the remaining points are collinear; the triangles found so far
        // are returned.
        if (bestPlumpness == 0) break;
        triangles.insert(triangles.end(), {at(best), at(best + 1), at(best + 2)});
        left.erase(left.begin() + (best + 1) % left.size());
    }
    return triangles;
}

}  // namespace crumple
