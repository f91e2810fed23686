/*
 * Builds collider shapes out of Box2D circles and convex polygons, and answers bounds, overlap and
 * seam questions about them. Boxes, capsules and outlines all come down to `addCircle` and
 * `addConvex`, which drop unusable pieces and keep the reach up to date. `assign` sends moved
 * pieces through the same two, so a piece can also be dropped at its new place. Polygons cut into
 * several pieces leave their outline corners behind, by which `isSeam` tells a push from an inner
 * cut from one on the real outline.
 */
#include "engine/physics/geometry.h"

#include "engine/physics/convex_pieces.h"

namespace crumple {
namespace {

constexpr float kSmallestSize = 0.02f;
constexpr float kShortestEdge = 1e-3f;
constexpr float kSmallestArea = 1e-5f;
constexpr float kSeamRadius = 0.2f;
constexpr float kSeamTolerance = 0.02f;

Vec2 soundSize(Vec2 size) {
    return {std::max(std::abs(size.x), kSmallestSize), std::max(std::abs(size.y), kSmallestSize)};
}

/// Of an edge that runs anticlockwise.
Vec2 outwardNormal(Vec2 from, Vec2 to) {
    // The outside lies to the right of such an edge: from (0, 0) to (1, 0) the normal is (0, -1).
    return normalized(perpendicular(from - to));
}

}  // namespace

void Geometry::clear() {
    pieces_.clear();
    corners_.clear();
    reach_ = 0;
}

void Geometry::addCircle(Vec2 centre, float radius) {
    if (!isWithinReach(centre) || !isWithinReach(Vec2(radius))) return;
    b2CircleShape circle;
    circle.m_p = toBox2d(centre);
    // A radius of 0 becomes 0.01, and a negative one counts by its size.
    circle.m_radius = std::max(std::abs(radius), kSmallestSize / 2);
    pieces_.emplace_back(circle);
    reach_ = std::max(reach_, length(centre) + circle.m_radius);
}

void Geometry::addBox(Vec2 centre, Vec2 size) {
    const auto [min, max] = Bounds::around(centre, soundSize(size));
    addConvex(std::array{min, Vec2{max.x, min.y}, max, Vec2{min.x, max.y}});
}

void Geometry::addCapsule(Vec2 centre, Vec2 size) {
    size = soundSize(size);
    const float width = std::min(size.x, size.y);
    // Zero along the shorter side. A size of 1 by 3 gives a width of 1 and a spine of (0, 2), so
    // circles of radius 0.5 sit 1 above and below the centre.
    const Vec2 spine = size - width;
    addCircle(centre + spine / 2.0f, width / 2);
    // Nearly round: the circle already added is enough.
    if (length(spine) < kSmallestSize) return;
    addCircle(centre - spine / 2.0f, width / 2);
    // Box2D pads a polygon, whose corners would then stand proud of the circles.
    const float waist = width - 2 * b2_polygonRadius;
    addBox(centre, size.x > size.y ? Vec2{spine.x, waist} : Vec2{waist, spine.y});
}

void Geometry::addPolygon(std::vector<Vec2> outline) {
    // One point out of reach drops the whole polygon, not just the pieces that use it.
    if (!std::ranges::all_of(outline, isWithinReach)) return;
    tidyOutline(outline);
    const auto pieces = convexPieces(outline, b2_maxPolygonVertices);
    for (const std::vector<Vec2>& piece : pieces) addConvex(piece);
    // An uncut polygon has no inner edges, so it needs no corners and skips the seam test.
    if (pieces.size() < 2) return;
    for (std::size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 before = outwardNormal(outline[(i + count - 1) % count], outline[i]);
        // The fan's middle direction lies halfway between the normals of the two edges. For a
        // square's corner with normals (0, -1) and (1, 0), it is about (0.71, -0.71) with a spread
        // of 0.71.
        const Vec2 facing = normalized(before + outwardNormal(outline[i], outline[(i + 1) % count]));
        corners_.push_back({outline[i], facing, dot(before, facing)});
    }
}

void Geometry::assign(const Geometry& source, const b2Transform& move) {
    // The source must be another geometry, since this empties the target before reading.
    clear();
    for (const auto& piece : source.pieces_) {
        if (const auto* circle = std::get_if<b2CircleShape>(&piece)) {
            addCircle(fromBox2d(b2Mul(move, circle->m_p)), circle->m_radius);
            continue;
        }
        const auto& polygon = std::get<b2PolygonShape>(piece);
        std::array<Vec2, b2_maxPolygonVertices> points;
        for (int i = 0; i < polygon.m_count; ++i) points[i] = fromBox2d(b2Mul(move, polygon.m_vertices[i]));
        addConvex(std::span(points).first(polygon.m_count));
    }
    for (const Corner& corner : source.corners_) {
        corners_.push_back({fromBox2d(b2Mul(move, toBox2d(corner.point))),
                            fromBox2d(b2Mul(move.q, toBox2d(corner.facing))), corner.spread});
    }
}

// Expects convex, anticlockwise points, no more than `b2_maxPolygonVertices`, as they go straight
// into Box2D's fixed arrays. Nothing is stored until the checks have passed, so an early return
// leaves the geometry as it was.
void Geometry::addConvex(std::span<const Vec2> points) {
    // Filled in by hand: `b2PolygonShape::Set` aborts on whatever it cannot make a hull of.
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(points.size());
    float area = 0;
    float reach = 0;
    Vec2 moment;
    for (int i = 0; i < polygon.m_count; ++i) {
        const Vec2 from = points[i];
        const Vec2 to = points[(i + 1) % points.size()];
        if (!isWithinReach(from) || distance(from, to) < kShortestEdge) return;
        polygon.m_vertices[i] = toBox2d(from);
        polygon.m_normals[i] = toBox2d(outwardNormal(from, to));
        const float slice = cross(from - points[0], to - points[0]) / 2;
        area += slice;
        // Sums the centroids of a fan of triangles, weighted by area. A unit square from the
        // origin has two slices of 0.5 with moments adding up to (0.5, 0.5), which over an area of
        // 1 is its centre.
        moment += slice * (from - points[0] + to - points[0]) / 3.0f;
        reach = std::max(reach, length(from));
    }
    // Clockwise points give a negative area and are dropped here as well.
    if (area < kSmallestArea) return;
    polygon.m_centroid = toBox2d(points[0] + moment / area);
    pieces_.emplace_back(polygon);
    // Includes the skin that Box2D adds around polygons.
    reach_ = std::max(reach_, reach + b2_polygonRadius);
}

const b2Shape& Geometry::operator[](std::size_t index) const {
    return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, pieces_[index]);
}

b2AABB Geometry::bounds(const b2Transform& at) const {
    b2AABB all{at.p, at.p};
    for (std::size_t i = 0; i < size(); ++i) {
        b2AABB box;
        (*this)[i].ComputeAABB(&box, at, 0);
        // The first box replaces the starting point, so the origin counts only when there are no
        // pieces.
        if (i == 0) all = box;
        all.Combine(box);
    }
    return all;
}

bool Geometry::overlaps(const b2Transform& at, const b2Shape& shape, const b2Transform& shapeAt) const {
    b2AABB shapeBox;
    shape.ComputeAABB(&shapeBox, shapeAt, 0);
    for (std::size_t i = 0; i < size(); ++i) {
        b2AABB box;
        (*this)[i].ComputeAABB(&box, at, 0);
        // The cheap box test spares most distant pieces the exact one.
        if (b2TestOverlap(box, shapeBox) && b2TestOverlap(&(*this)[i], 0, &shape, 0, at, shapeAt)) return true;
    }
    return false;
}

bool Geometry::overlaps(const b2Transform& at, const Geometry& other, const b2Transform& otherAt) const {
    for (std::size_t i = 0; i < other.size(); ++i) {
        if (overlaps(at, other[i], otherAt)) return true;
    }
    return false;
}

bool Geometry::isSeam(Vec2 point, Vec2 normal) const {
    bool atCorner = false;
    for (const Corner& corner : corners_) {
        if (distance(corner.point, point) > kSeamRadius) continue;
        // A direction inside the fan, or just outside it, is a real push. At the square's corner
        // above, (0, -1) gives 0.71, which is at least 0.69. One such corner nearby settles it,
        // whatever the others say.
        if (dot(normal, corner.facing) >= corner.spread - kSeamTolerance) return false;
        atCorner = true;
    }
    // False when no corner is near, so contacts along the middle of an edge are kept.
    return atCorner;
}

}  // namespace crumple
