#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/geometry.h"
#include "engine/physics/rig.h"

namespace crumple {

/// The simulation's side of a collider. It watches the collider's fields and object, and keeps it on the right rig: as
/// fixtures if it is solid, and among the `Triggers` if not.
class ColliderProxy {
public:
    static ColliderProxy& of(const Collider& collider) { return *collider.proxy_; }

    explicit ColliderProxy(Collider& collider) : collider_(collider) {}

    static void* operator new(std::size_t size) { return Slab<ColliderProxy>::take(size); }
    static void operator delete(void* place) { Slab<ColliderProxy>::give(place); }

    void enter();
    void leave();
    /// Catches up with whatever has changed.
    void sync();
    /// Takes it off its rig until the next `sync`.
    void detach();
    /// A body has appeared above it.
    void forgetOwner();
    /// Something that `sync` reads may have changed: its collider's fields, its object's place or layer, its body or
    /// its rig. Only a collider that has been told so is synced.
    void noteChange();
    /// Syncs it for a step. True if it has been built anew since the last.
    bool beginStep();
    /// Rises in the order in which colliders join the simulation's roster.
    std::uint64_t place() const { return place_; }

    /// Changes whenever a collider starts or stops running, changes kind or finds another body, so that what was worked
    /// out of a pair of them can be kept until it does.
    static std::uint32_t pairingRevision() { return pairingRevision_; }

    Collider& collider() const { return collider_; }
    /// Rises in the order in which colliders start to run, and is never used again; 0 while it does not run.
    std::uint32_t serial() const { return serial_; }
    Rig* rig() const { return rig_; }
    Body* body() const { return body_.get(); }
    /// As it is now, in its object's unscaled frame.
    const Geometry& geometry();
    /// As it was last built, in its rig's frame.
    const Geometry& built() const { return built_; }
    bool isTrigger() const { return settings_.trigger; }
    /// Its layer and the layers that it meets, as it was last built.
    Layer layer() const { return settings_.layer; }
    std::uint16_t layersMet() const { return settings_.layersMet; }
    /// Whether these two, one of them a trigger, report overlapping each other.
    bool notices(const ColliderProxy& other) const;

private:
    friend class Simulation;
    friend class Triggers;

    struct Settings {
        bool operator==(const Settings&) const = default;

        bool trigger = false;
        bool solidsOnly = false;
        float friction = 0;
        float bounce = 0;
        Layer layer;
        std::uint16_t layersMet = 0;
    };

    bool ancestryChanged();
    void followObject();
    void moveTo(Rig& rig, const Pose& pose);
    void build();
    void createFixtures();

    // What the search for triggers' overlaps reads of every collider that has moved lies together, first.
    Rig* rig_ = nullptr;
    Settings settings_;
    bool stirred_ = false;
    bool restless_ = false;  ///< A trigger that has moved since it was added.
    int triggerNode_ = b2_nullNode;
    std::uint32_t serial_ = 0;
    b2AABB sweptBounds_{};
    Geometry built_;

    Collider& collider_;
    std::uint64_t place_ = 0;
    bool changed_ = false;
    std::uint32_t revision_ = 0;
    bool ownerKnown_ = false;
    bool geometryKnown_ = false;
    bool stale_ = true;
    bool rebuilt_ = false;
    bool stepped_ = false;
    Vec2 scale_;
    Vec2 offset_;
    Pose poseOnRig_;

    Ref<Body> body_;
    std::vector<const Object*> ancestors_;
    std::optional<std::uint32_t> treeRevision_;  ///< When `ancestors_` was taken.
    std::unique_ptr<Rig> ownRig_;                ///< For scenery that has moved.
    Geometry geometry_;
    std::vector<b2Fixture*> fixtures_;
    Roster<ColliderProxy>::Seat seat_;

    static inline std::uint32_t pairingRevision_ = 0;
};

}  // namespace crumple
