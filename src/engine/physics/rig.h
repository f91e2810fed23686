#pragma once

#include "engine/physics/body.h"
#include "engine/physics/pose.h"
#include "engine/physics/slab.h"

namespace crumple {

class ColliderProxy;

/// One Box2D body, kept in line with one object. Either the simulation moves the object, or the rig *follows* the
/// object, at the speed at which game code moves it.
class Rig {
public:
    /// The ground, which carries all the scenery that has never moved.
    explicit Rig(b2World& world);
    explicit Rig(Body& body);
    /// For scenery that has just moved away from `from`.
    Rig(Object& object, const Pose& from);
    ~Rig();

    static void* operator new(std::size_t size) { return Slab<Rig>::take(size); }
    static void operator delete(void* place) { Slab<Rig>::give(place); }

    b2Body& box2d() const { return *box2d_; }
    bool hasBody() const { return body_ != nullptr; }
    bool isDynamic() const { return box2d_->GetType() == b2_dynamicBody; }
    const std::vector<Collider*>& colliders() const { return colliders_; }
    /// The same colliders' proxies, which a step reads without going through the colliders.
    const std::vector<ColliderProxy*>& proxies() const { return proxies_; }
    void add(ColliderProxy& proxy);
    void remove(ColliderProxy& proxy);

    /// Asks the memory for what a frame reads of it, its body and its object, without waiting.
    void prefetch() const;
    /// Takes up what the last frame, which lasted so long, did to the object.
    void beginFrame(float lastFrameSeconds);
    /// `frameShare` is the part of this frame that has passed when the step ends.
    void beginStep(float seconds, float frameShare);
    /// Whether the solver has flung it out of reach, as absurd masses or joints that fight each other can make it.
    bool diverged() const;
    /// Puts it back, at rest, where the step began. Its colliders and joints then need to be synced.
    void recover();
    void endStep();
    /// Takes up a move of an object that the simulation is about to place, so that it is not overwritten.
    void noticeTeleport();
    /// Whether `noticeTeleport` would find nothing to take up. Asking changes nothing.
    bool hasNothingToNotice() const;
    /// Places the object between the last two steps. False if it was there already.
    bool show(float progress);

    /// Its joints read what has changed of it.
    void noteJointsChanged() const;
    /// Since the last step.
    bool teleported() const { return teleported_; }
    /// In the last step.
    bool moved() const { return moved_; }
    /// Where it was at this part of the last step.
    Pose sweep(float t) const { return sweepFrom_.towards(pose_, t); }
    /// Of the solid colliders, per unit of mass, in its own frame.
    b2MassData shapeOfMass() const;

    /// Its colliders as the search for triggers' overlaps sees them, worked out again only after they change.
    struct Outline {
        /// No solid collider reaches further than this from its origin; below 0 if it has none.
        float solidReach = -1;
        /// All the layers that its solid colliders meet.
        std::uint16_t solidsMeet = 0;
        bool hasTriggers = false;
    };
    const Outline& outline();
    /// Those of its colliders that are triggers.
    const std::vector<ColliderProxy*>& triggers() { return outline(), triggers_; }

    /// Changes whenever a rig is made or destroyed.
    static std::uint32_t rosterRevision() { return rosterRevision_; }
    /// Whether its object lies below another body's object, which the simulation may place: `lookForNesting` finds out,
    /// and this tells what it found.
    bool nested() const { return nested_; }
    bool lookForNesting();

private:
    friend class Triggers;

    struct Settings {
        bool operator==(const Settings&) const = default;

        bool dynamic;
        bool fixedRotation;
        float mass;
        std::optional<float> inertia;
        float gravityScale;
        float drag;
        float angularDrag;
    };

    Rig(Object& object, Body* body);

    /// Takes off its joints and colliders.
    void strip();

    /// True if the object has set off on a glide.
    bool look(float seconds);
    void place(const Pose& pose);
    void glide(float seconds, float frameShare);
    void applySettings();
    void applyOrders(float seconds);

    // What a step and a frame read of every rig lies together, first, in three lines of the cache.
    Object* object_ = nullptr;
    Body* body_ = nullptr;
    b2Body* box2d_;
    std::uint32_t revision_ = 0;
    bool follows_ = true;
    bool gliding_ = false;
    bool fresh_ = true;
    bool teleported_ = false;
    bool moved_ = false;
    bool nested_ = false;
    /// It moved in the last step, and its solid colliders count as stirred for the search for triggers' overlaps.
    bool stirred_ = false;
    bool outlineKnown_ = false;
    Outline outline_;
    Pose seen_;   ///< The object's pose at that revision.
    Pose shown_;  ///< The same before rounding by its parents.
    Pose pose_;
    Pose previous_;
    Pose sweepFrom_;
    Pose nextSweepFrom_;

    // Frames and steps do not keep time with each other, so a follower goes through one frame's motion during the next.
    Pose glideFrom_;
    Pose glideTo_;
    float pace_ = 0;
    float lastPace_ = 0;
    std::optional<Settings> applied_;

    /// What the search for triggers' overlaps last found near its sweep among the triggers that had not moved, as
    /// they stood at `revision` and with the layers that its solid colliders met then: a trigger that it may notice,
    /// or else a box clear of them around the sweep.
    struct TriggersNear {
        std::uint32_t revision = 0;
        std::uint16_t layers = 0;
        int node = b2_nullNode;
        b2AABB clear{};
    };
    TriggersNear triggersNear_;

    // Only a change of colliders, or a rig that comes near a trigger, reads these.
    std::vector<Collider*> colliders_;
    std::vector<ColliderProxy*> proxies_;
    std::vector<ColliderProxy*> triggers_;
    Roster<Rig>::Seat seat_;

    static inline std::uint32_t rosterRevision_ = 0;
};

}  // namespace crumple
