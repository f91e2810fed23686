#pragma once

#include <span>
#include <variant>
#include <vector>

#include "engine/physics/box2d.h"

namespace crumple {

/// A collider's shape as convex pieces that Box2D accepts. Sizes are made positive and not too small, and a piece that
/// cannot be made sound is left out.
class Geometry {
public:
    void clear();
    void addCircle(Vec2 centre, float radius);
    void addBox(Vec2 centre, Vec2 size);
    void addCapsule(Vec2 centre, Vec2 size);
    void addPolygon(std::vector<Vec2> outline);
    /// Becomes `source`, moved.
    void assign(const Geometry& source, const b2Transform& move);

    bool empty() const { return pieces_.empty(); }
    std::size_t size() const { return pieces_.size(); }
    const b2Shape& operator[](std::size_t index) const;

    /// No part lies further than this from the origin.
    float reach() const { return reach_; }
    b2AABB bounds(const b2Transform& at) const;
    /// Asks the memory for its pieces, without waiting.
    void prefetch() const {
        for (const auto& piece : pieces_) __builtin_prefetch(&piece);
    }
    bool overlaps(const b2Transform& at, const b2Shape& shape, const b2Transform& shapeAt) const;
    bool overlaps(const b2Transform& at, const Geometry& other, const b2Transform& otherAt) const;

    bool hasSeams() const { return !corners_.empty(); }
    /// Whether a push at this point comes from a cut between two pieces, since the outline faces no such way there.
    bool isSeam(Vec2 point, Vec2 normal) const;

private:
    /// A point of a polygon's outline, with the fan of directions that the outline faces there.
    struct Corner {
        Vec2 point;
        Vec2 facing;
        float spread;  ///< The cosine of half the fan.
    };

    void addConvex(std::span<const Vec2> points);

    // First, since a search for overlaps reads it of every collider that has moved, and its pieces of few.
    float reach_ = 0;
    std::vector<std::variant<b2CircleShape, b2PolygonShape>> pieces_;
    std::vector<Corner> corners_;
};

}  // namespace crumple
