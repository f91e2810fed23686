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

    // Each setter tells the simulation, which looks again only at the colliders that have changed.

    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    bool trigger() const { return trigger_; }
    void setTrigger(bool trigger);
    /// For a trigger: it and other triggers ignore each other.
    bool solidsOnly() const { return solidsOnly_; }
    void setSolidsOnly(bool solidsOnly);
    float friction() const { return friction_; }
    void setFriction(float friction);
    float bounce() const { return bounce_; }
    void setBounce(float bounce);

protected:
    /// Tells the simulation that a field has changed.
    void noteChange();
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
    void onFieldsChanged() override { noteChange(); }
    void onMoved() override { noteChange(); }

    /// Whether the fields that give its shape have changed since this was last asked.
    virtual bool reshaped() = 0;
    virtual void addShapes(Geometry& geometry, Vec2 scale) const = 0;

    Vec2 offset_;
    bool trigger_ = false;
    bool solidsOnly_ = false;
    float friction_ = 0.4f;
    float bounce_ = 0;
    std::unique_ptr<ColliderProxy> proxy_;
};

class BoxCollider final : public Collider {
public:
    static void describe(Schema<BoxCollider>& schema);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    bool reshaped() override;
    void addShapes(Geometry& geometry, Vec2 scale) const override;

    Vec2 size_{1, 1};
    Vec2 knownSize_;
};

/// Stays round, by the larger of its object's two scales.
class CircleCollider final : public Collider {
public:
    static void describe(Schema<CircleCollider>& schema);

    float radius() const { return radius_; }
    void setRadius(float radius);

private:
    bool reshaped() override;
    void addShapes(Geometry& geometry, Vec2 scale) const override;

    float radius_ = 0.5f;
    float knownRadius_ = 0;
};

/// A box whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    static void describe(Schema<CapsuleCollider>& schema);

    Vec2 size() const { return size_; }
    void setSize(Vec2 size);

private:
    bool reshaped() override;
    void addShapes(Geometry& geometry, Vec2 scale) const override;

    Vec2 size_{0.5f, 1};
    Vec2 knownSize_;
};

/// Any simple polygon, wound either way.
class PolygonCollider final : public Collider {
public:
    static void describe(Schema<PolygonCollider>& schema);

    const std::vector<Vec2>& points() const { return points_; }
    void setPoints(std::vector<Vec2> points);

private:
    bool reshaped() override;
    void addShapes(Geometry& geometry, Vec2 scale) const override;

    std::vector<Vec2> points_;
    std::vector<Vec2> knownPoints_;
};

}  // namespace crumple
