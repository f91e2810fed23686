#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/physics/slab.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace crumple {

class Rig;

enum class BodyType : std::uint8_t { dynamic, kinematic, stationary };

constexpr auto enumNames(BodyType) {
    return std::array{"dynamic", "kinematic", "static"};
}

/// Makes its object one rigid body with the colliders on and below it. Moving the object teleports a dynamic body; a
/// kinematic one glides there and pushes what is in its way. A value that is not finite is ignored.
class Body final : public Component {
public:
    static void describe(Schema<Body>& schema);
    static void* operator new(std::size_t size) { return Slab<Body>::take(size); }
    static void operator delete(void* place) { Slab<Body>::give(place); }
    Body();
    ~Body() override;

    bool isDynamic() const { return type_ == BodyType::dynamic; }
    bool isKinematic() const { return type_ == BodyType::kinematic; }
    /// A body that turns kinematic stops.
    void setKinematic(bool kinematic);

    float mass() const { return mass_; }
    void setMass(float mass);
    /// About the centre of mass, in place of what the colliders give.
    void setInertia(float inertia);
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    /// The centroid of the solid colliders, in the world.
    Vec2 centreOfMass() const;

    /// Of the centre of mass. Deactivating a body stops it.
    Vec2 velocity() const { return velocity_; }
    void setVelocity(Vec2 velocity);
    /// In degrees a second.
    float angularVelocity() const { return angularVelocity_; }
    void setAngularVelocity(float degreesPerSecond);

    // Only a dynamic body takes these. A force or a torque acts throughout the next step.
    void addForce(Vec2 force);
    void addForceAt(Vec2 force, Vec2 worldPoint);
    void addTorque(float torque);
    void addImpulse(Vec2 impulse);
    void addImpulseAt(Vec2 impulse, Vec2 worldPoint);

    // These travel there in the next step, as far as contacts and joints allow, and stop.
    void movePosition(Vec2 position);
    void moveRotation(float degrees);

    /// Whether one of its solid colliders is in contact with a solid one on these layers.
    bool isTouching(LayerMask layers) const;
    /// The running colliders that belong to it.
    const std::vector<Collider*>& colliders() const;

    // What a step reads of it lies together, from here to its orders, in two lines of the cache.
    float drag = 0;
    float angularDrag = 0.05f;
    bool fixedRotation = false;

private:
    friend class ColliderProxy;
    friend class Joint;
    friend class Rig;

    /// Pushes at points, summed about the object's origin: the centre of mass may not be known until the step.
    struct Leverage {
        void add(Vec2 push, Vec2 lever);
        float about(Vec2 centre) const { return moment - cross(centre, sum); }

        Vec2 sum;
        float moment = 0;
    };

    /// What the next step is to do.
    struct Orders {
        Vec2 force;
        float torque = 0;
        Leverage forces;
        Leverage impulses;
        std::optional<Vec2> position;
        std::optional<float> rotation;
    };

    void onEnabled() override;
    void onDisabled() override;
    /// Its joints, and those that it is connected by, read its object's scale.
    void onMoved() override;
    Orders& orders() { return orders_ ? *orders_ : orders_.emplace(); }
    /// False for a body that goes only where its object is put.
    bool movesItself() const;

    BodyType type_ = BodyType::dynamic;
    float mass_ = 1;
    std::optional<float> inertia_;
    float gravityScale_ = 1;
    Vec2 velocity_;
    float angularVelocity_ = 0;
    std::optional<Orders> orders_;
    std::unique_ptr<Rig> rig_;  ///< There while it runs.
};

}  // namespace crumple
