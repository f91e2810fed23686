/*
 * Prepares polygon outlines and splits them into convex pieces. The outline is tidied first,
 * because the convexity test reads a positive bulge as a corner only when the winding is
 * anticlockwise. Cutting starts from triangles, which are then merged greedily across shared edges
 * while the result stays convex and small enough.
 */
#include "engine/physics/convex_pieces.h"

#include <optional>

#include "engine/base/polygon.h"

namespace crumple {
namespace {

using Piece = std::vector<Vec2>;

/// A point closer than this to the line between its neighbours is no corner.
constexpr float kFlatness = 2e-3f;

/// How far a point stands out from the line between its neighbours; negative in a hollow.
float bulge(const Piece& points, std::size_t index) {
    const Vec2 before = points[(index + points.size() - 1) % points.size()];
    const Vec2 after = points[(index + 1) % points.size()];
    // The distance from the line, signed by winding: for (0, 0), (1, -1), (2, 0) it is 1. The size
    // is added above so that index 0 does not wrap below zero.
    return cross(points[index] - before, normalized(after - before));
}

bool isConvex(const Piece& piece) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        if (bulge(piece, i) < 0) return false;
    }
    return true;
}

/// The two as one, if they share an edge.
std::optional<Piece> joined(const Piece& a, const Piece& b) {
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (std::size_t j = 0; j < b.size(); ++j) {
            // Neighbours of the same winding run along their shared edge in opposite directions.
            // Exact comparison works because pieces copy their points from one outline.
            if (a[i] != b[(j + 1) % b.size()] || b[j] != a[(i + 1) % a.size()]) continue;
            Piece both;
            // Each loop skips the corner that the other supplies, so two triangles give 2 + 2 = 4
            // corners.
            for (std::size_t k = 1; k < a.size(); ++k) both.push_back(a[(i + k) % a.size()]);
            for (std::size_t k = 1; k < b.size(); ++k) both.push_back(b[(j + k) % b.size()]);
            return both;
        }
    }
    return std::nullopt;
}

}  // namespace

void tidyOutline(std::vector<Vec2>& outline) {
    for (std::size_t i = 0, sound = 0; sound < outline.size();) {
        i %= outline.size();
        if (std::abs(bulge(outline, i)) < kFlatness) {
            outline.erase(outline.begin() + i);
            // Removing a point changes its neighbours' bulge, so a whole round without a removal
            // is needed before the loop ends.
            sound = 0;
        } else {
            ++i;
            ++sound;
        }
    }
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i)
        area += cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    // This is twice the signed area, and only its sign matters: negative means clockwise.
    if (area < 0) std::ranges::reverse(outline);
}

std::vector<Piece> convexPieces(const std::vector<Vec2>& outline, std::size_t mostCorners) {
    std::vector<Piece> pieces;
    const auto corners = triangulate(outline);
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        pieces.push_back({outline[corners[i]], outline[corners[i + 1]], outline[corners[i + 2]]});
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const auto both = joined(pieces[i], pieces[j]);
            if (!both || both->size() > mostCorners || !isConvex(*both)) continue;
            pieces[i] = *both;
            pieces.erase(pieces.begin() + j);
            // The merged piece has new edges, so partners that were turned down before are tried
            // again from `i + 1`.
            j = i;
        }
    }
    return pieces;
}

}  // namespace crumple
