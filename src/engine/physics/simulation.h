#pragma once

#include <chrono>
#include <functional>

#include "engine/base/current.h"
#include "engine/physics/contacts.h"
#include "engine/physics/joints.h"
#include "engine/physics/rig.h"
#include "engine/physics/triggers.h"

namespace crumple {

/// The Box2D world and everything that is kept in line with it. No game code ever runs inside Box2D's step.
class Simulation : public Current<Simulation> {
public:
    static constexpr int kVelocityIterations = 10;
    static constexpr int kPositionIterations = 4;

    Simulation();

    b2World& box2d() { return box2d_; }
    Rig& ground() { return ground_; }
    std::uint32_t nextSerial() { return ++lastSerial_; }

    void ignoreLayers(Layer a, Layer b, bool ignore);
    std::uint16_t layersMet(Layer layer) const { return layersMet_[layer.index]; }

    /// Syncs the colliders that have changed since they were last synced.
    void syncColliders();
    void noteChange(ColliderProxy& collider) { changedColliders_.push_back(&collider); }
    void forgetChange(ColliderProxy& collider) { std::erase(changedColliders_, &collider); }
    std::uint64_t nextColliderPlace() { return ++lastColliderPlace_; }
    void beginFrame();
    void step(float seconds);
    void interpolate();

    /// The sub-steps over which a joint's force is measured just now.
    const SubSteps& forceWindow() const { return contacts.currentHit() ? *contacts.currentHit() : lastStep_; }
    double solverSeconds() const { return std::chrono::duration<double>(solverTime_).count(); }

    /// Runs before each step is solved, with the number of sub-steps that it takes and their length. For measuring.
    std::function<void(int subSteps, float subStepSeconds)> beforeSolve;

    Roster<Rig> rigs;
    Roster<ColliderProxy> colliders;
    Roster<Joint> joints;
    Impulses impulses;
    Contacts contacts;
    Triggers triggers;

private:
    /// In the order in which they joined `colliders`, as every collider was once synced.
    void sortChangedColliders();
    void solve(float seconds);
    void recoverDiverged();
    /// Places every object that the simulation moves between the last two steps.
    void show(float progress);
    /// The same for the rigs nested below another body, after a pass over all the rigs in which `placed` was whether
    /// any object was placed.
    void showNested(float progress, bool placed);
    /// Those whose objects lie below another body's object, in the rigs' order: placing that body drags them along.
    const std::vector<Rig*>& nestedRigs();
    /// All of them, in their order.
    const std::vector<Rig*>& rigsInOrder();
    /// Visits every rig, asking the memory for what a frame reads of the rig a few places ahead, so that the pass waits
    /// for memory less often than once a rig.
    template <class Visit>
    void forEachRigAskingAhead(Visit&& visit);

    b2World box2d_{b2Vec2_zero};
    Rig ground_{box2d_};
    std::array<std::uint16_t, Layer::kMost> layersMet_;
    std::uint32_t lastSerial_ = 0;
    std::uint64_t lastColliderPlace_ = 0;
    std::vector<ColliderProxy*> changedColliders_;
    std::vector<Rig*> nestedRigs_;
    std::vector<Rig*> rigsInOrder_;
    std::optional<std::uint32_t> rigsInOrderRevision_;
    /// What `nestedRigs_` was taken from.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> nestedRevisions_;
    float frameSeconds_ = 0;
    float subStepSeconds_ = 0;
    SubSteps lastStep_;
    std::chrono::steady_clock::duration solverTime_{};
};

inline Simulation& simulation() {
    return Simulation::current();
}

}  // namespace crumple
