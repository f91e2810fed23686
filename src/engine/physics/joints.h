#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/physics/body.h"
#include "engine/physics/impulses.h"

class b2Joint;
struct b2JointDef;

namespace crumple {

/// Ties the `Body` on its object to another or to the world. It holds while it and both bodies run, and hangs slack
/// once the connected body has been destroyed. Its fields can be changed at any time.
class Joint : public Component {
public:
    static void describe(Schema<Joint>& schema);

    /// The mean force on its own body over the last step. Inside `onCollisionEnter`, over one step's time from the
    /// moment of that hit.
    Vec2 reactionForce() const;

    Ref<Body> connected;           ///< Empty for the world.
    bool connectToParent = false;  ///< Starts connected to the nearest body above its object.
    Vec2 anchor;                   ///< In its own object.
    /// In the connected object, or in the world. By default, where the anchor is when the joint first holds.
    std::optional<Vec2> connectedAnchor;
    /// A reaction force above this destroys the component.
    float breakForce = std::numeric_limits<float>::infinity();
    bool collideConnected = false;

protected:
    /// How the bodies are tied, in their own unscaled frames. When this changes, the joint is made anew.
    struct Tie {
        bool operator==(const Tie&) const = default;

        Rig* own = nullptr;
        Rig* other = nullptr;
        Vec2 ownAnchor;
        Vec2 otherAnchor;
        bool collide = false;
    };

    Body* connectedBody() const;
    /// -1 for a mirrored object, whose angles count the other way.
    float handedness() const;
    /// The own body's angle less the other's when the joint first held, in radians.
    float restAngle() const { return rest_->angle; }
    /// Fills in what all joints have in common, and makes the joint.
    b2Joint* make(b2JointDef& definition, const Tie& tie);

private:
    friend class Rig;
    friend class Simulation;

    /// How the bodies stood when the joint first held.
    struct Rest {
        Vec2 anchor;
        Vec2 connectedAnchor;
        float angle;
    };

    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void onDestroyed() override;

    virtual b2Joint* build(const Tie& tie) = 0;
    /// Passes on the settings that may have changed. False if that takes a new joint.
    virtual bool tune(b2Joint& joint) = 0;

    void sync();
    /// Asks the memory for what `sync` reads of it and of its Box2D joint, without waiting.
    void prefetch() const;
    /// Then for the part of its bodies that `sync` reads.
    void prefetchBodies() const;
    std::optional<Tie> wantedTie();
    void release();
    /// Into the sub-step's row of `Simulation::impulses`.
    void recordImpulse(Vec2* row) const;

    Ref<Body> own_;
    std::optional<Ref<Body>> partner_;  ///< What `connected` last was, unless that was the world.
    std::optional<Rest> rest_;
    Tie tie_;
    b2Joint* joint_ = nullptr;
    /// Its column of `Simulation::impulses`, kept until it is destroyed, so that it still reads what it last felt.
    std::uint32_t impulses_ = Impulses::kNone;
    Roster<Joint>::Seat seat_;
};

/// Turns a joint's own body against the connected one.
struct Motor {
    static void describe(Schema<Motor>& schema);

    float speed = 0;  ///< In degrees a second, anticlockwise: a negative speed drives a wheel to the right.
    float maxTorque = 0;
    bool enabled = true;
};

/// A pin that the bodies turn about.
class HingeJoint final : public Joint {
public:
    static void describe(Schema<HingeJoint>& schema);

    /// Its own body's rotation less the connected body's, from -180 to 180.
    float angle() const;
    void setLimits(float min, float max) { limits = {min, max}; }

    std::optional<std::array<float, 2>> limits;  ///< The least and the greatest `angle()`.
    Motor motor;

private:
    b2Joint* build(const Tie& tie) override;
    bool tune(b2Joint& joint) override;
    /// The limits as Box2D takes them: in radians, mirrored, in order.
    std::optional<std::array<float, 2>> range() const;
};

/// Welds the bodies together as they stand.
class FixedJoint final : public Joint {
private:
    b2Joint* build(const Tie& tie) override;
    bool tune(b2Joint& joint) override;
};

/// Goes on a wheel, and hangs it on a spring from the connected chassis.
class WheelJoint final : public Joint {
public:
    static void describe(Schema<WheelJoint>& schema);

    void setMotor(float speed, float maxTorque) { motor = {speed, maxTorque, motor.enabled}; }
    void setMotorEnabled(bool on) { motor.enabled = on; }

    Vec2 axis{0, 1};  ///< Of the suspension, in the chassis.
    float stiffness = 5000;
    float damping = 400;
    float travel = 0.25f;  ///< To either side.
    Motor motor;

private:
    b2Joint* build(const Tie& tie) override;
    bool tune(b2Joint& joint) override;

    Vec2 builtAxis_;
};

}  // namespace crumple
