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

    // Each setter tells the simulation, which looks again only at the joints that have changed.

    /// Empty for the world.
    const Ref<Body>& connected() const { return connected_; }
    void setConnected(Body* body);
    /// In its own object.
    Vec2 anchor() const { return anchor_; }
    void setAnchor(Vec2 anchor);
    /// In the connected object, or in the world. By default, where the anchor is when the joint first holds.
    const std::optional<Vec2>& connectedAnchor() const { return connectedAnchor_; }
    void setConnectedAnchor(std::optional<Vec2> anchor);
    /// A reaction force above this destroys the component.
    float breakForce() const { return breakForce_; }
    void setBreakForce(float force);
    bool collideConnected() const { return collideConnected_; }
    void setCollideConnected(bool collide);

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
    /// Tells the simulation that a setting has changed, or something that the joint reads from its bodies.
    void noteChange() { changed_ = true; }
    /// What a step checks of the joint as Box2D has it, which may take a new joint: turned past a hinge's limits or a
    /// weld by more than half a turn. Kept by `tune`.
    enum class Bend : std::uint8_t { free, hinge, weld };
    void watchBend(Bend bend, float least = 0, float most = 0) {
        bend_ = bend;
        least_ = least;
        most_ = most;
    }
    /// Whether Box2D's joint still does as `tune` made it.
    bool holds();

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
    void onFieldsChanged() override { noteChange(); }
    void onMoved() override { noteChange(); }

    virtual b2Joint* build(const Tie& tie) = 0;
    /// Passes on the settings that may have changed. False if that takes a new joint.
    virtual bool tune(b2Joint& joint) = 0;

    /// Syncs it for a step if anything that it reads has changed, or if Box2D's joint has bent too far.
    void beginStep();
    void sync();
    /// Asks the memory for what `beginStep` reads of it and of its Box2D joint, without waiting.
    void prefetch() const;
    std::optional<Tie> wantedTie();
    void release();
    /// Into the sub-step's row of `Simulation::impulses`.
    void recordImpulse(Vec2* row) const;

    // What a step reads of every joint lies together.
    b2Joint* joint_ = nullptr;
    /// Its column of `Simulation::impulses`, kept until it is destroyed, so that it still reads what it last felt.
    std::uint32_t impulses_ = Impulses::kNone;
    float breakForce_ = std::numeric_limits<float>::infinity();
    float least_ = 0;
    float most_ = 0;
    Bend bend_ = Bend::free;
    bool changed_ = true;

    Ref<Body> connected_;
    bool connectToParent_ = false;  ///< Starts connected to the nearest body above its object.
    Vec2 anchor_;
    std::optional<Vec2> connectedAnchor_;
    bool collideConnected_ = false;
    Ref<Body> own_;
    std::optional<Ref<Body>> partner_;  ///< What `connected` last was, unless that was the world.
    std::optional<Rest> rest_;
    Tie tie_;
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
    /// The least and the greatest `angle()`.
    const std::optional<std::array<float, 2>>& limits() const { return limits_; }
    void setLimits(float min, float max);
    const Motor& motor() const { return motor_; }
    void setMotor(const Motor& motor);

private:
    std::optional<std::array<float, 2>> limits_;
    Motor motor_;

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

    /// Of the suspension, in the chassis.
    Vec2 axis() const { return axis_; }
    void setAxis(Vec2 axis);
    float stiffness() const { return stiffness_; }
    void setStiffness(float stiffness);
    float damping() const { return damping_; }
    void setDamping(float damping);
    /// To either side.
    float travel() const { return travel_; }
    void setTravel(float travel);
    const Motor& motor() const { return motor_; }
    void setMotor(float speed, float maxTorque);
    void setMotorEnabled(bool on);

private:
    Vec2 axis_{0, 1};
    float stiffness_ = 5000;
    float damping_ = 400;
    float travel_ = 0.25f;
    Motor motor_;

    b2Joint* build(const Tie& tie) override;
    bool tune(b2Joint& joint) override;

    Vec2 builtAxis_;
};

}  // namespace crumple
