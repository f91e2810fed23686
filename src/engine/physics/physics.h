#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/math.h"
#include "engine/scene/layers.h"

namespace crumple {

class Collider;
class Simulation;

/// Where a line first meets a collider.
struct RayHit {
    Collider* collider;
    Vec2 point;
    Vec2 normal;
    float distance;
};

/// The simulation of bodies, colliders and joints, and the questions that can be put to it.
class Physics : public Current<Physics> {
public:
    Physics();
    ~Physics();

    /// Holds for contacts and triggers alike, and outlasts the scene.
    void ignoreLayers(Layer a, Layer b, bool ignore);

    // Queries see every collider where its object is now, even while time stands still.

    /// The nearest solid collider on the way. One that holds `from` is hit there.
    std::optional<RayHit> linecast(Vec2 from, Vec2 to, LayerMask layers = LayerMask::all());
    std::optional<RayHit> raycast(Vec2 from, Vec2 direction, float distance, LayerMask layers = LayerMask::all());
    /// Solid colliders and triggers, oldest first.
    std::vector<Collider*> overlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::all());
    /// The same, in place of what `found` held.
    void overlapCircle(Vec2 centre, float radius, LayerMask layers, std::vector<Collider*>& found);
    std::vector<Collider*> overlapPoint(Vec2 point, LayerMask layers = LayerMask::all());

    /// Running `Body` components.
    std::size_t bodyCount() const;
    /// Real time spent inside Box2D's step so far.
    double solverSeconds() const;

    // The pieces of a frame; `Engine` puts them in order.

    void beginFrame();
    /// Simulates one step and delivers its contacts.
    void step(float seconds);
    /// Puts each body's object between its last two steps.
    void interpolate();

private:
    std::unique_ptr<Simulation> simulation_;
};

inline Physics& physics() {
    return Physics::current();
}

}  // namespace crumple
