#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

class Body;
class ColliderProxy;
class Geometry;

/// A shape that collides, or as a trigger only reports what overlaps it. It follows its object's scale and layer.
/// Without a `Body` at or above it, it is scenery, which pushes with the speed of its motion if its object is moved.
class Collider : public Component {
public:
    static void describe(Schema<Collider>& schema);
    Collider();
    ~Collider() override;

    /// The nearest enabled one at or above its object, or null.
    Body* body() const;
    /// In the world.
    Bounds bounds() const;

    Vec2 offset;
    bool trigger = false;
    bool solidsOnly = false;  ///< For a trigger: it and other triggers ignore each other.
    float friction = 0.4f;
    float bounce = 0;

protected:
    /// Keeps the shape that a field has now, and tells whether that differs from the one kept before.
    template <class Shape>
    static bool changed(Shape& known, const Shape& now) {
        if (known == now) return false;
        known = now;
        return true;
    }

private:
    friend class ColliderProxy;

    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

    /// Whether the fields that give its shape have changed since this was last asked.
    virtual bool reshaped() = 0;
    virtual void addShapes(Geometry& geometry, Vec2 scale) const = 0;

    std::unique_ptr<ColliderProxy> proxy_;
};

class BoxCollider final : public Collider {
public:
    static void describe(Schema<BoxCollider>& schema);

    Vec2 size{1, 1};

private:
    bool reshaped() override;
    void addShapes(Geometry& geometry, Vec2 scale) const override;

    Vec2 knownSize_;
};

/// Stays round, by the larger of its object's two scales.
class CircleCollider final : public Collider {
public:
    static void describe(Schema<CircleCollider>& schema);

    float radius = 0.5f;

private:
    bool reshaped() override;
    void addShapes(Geometry& geometry, Vec2 scale) const override;

    float knownRadius_ = 0;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    static void describe(Schema<CapsuleCollider>& schema);

    Vec2 size{0.5f, 1};

private:
    bool reshaped() override;
    void addShapes(Geometry& geometry, Vec2 scale) const override;

    Vec2 knownSize_;
};

/// Any simple polygon, wound either way.
class PolygonCollider final : public Collider {
public:
    static void describe(Schema<PolygonCollider>& schema);

    std::vector<Vec2> points;

private:
    bool reshaped() override;
    void addShapes(Geometry& geometry, Vec2 scale) const override;

    std::vector<Vec2> knownPoints_;
};

}  // namespace crumple
