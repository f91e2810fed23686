#include "engine/physics/simulation.h"

#include <algorithm>

#include "engine/content/codec.h"
#include "engine/content/content.h"
#include "engine/physics/collider_proxy.h"
#include "engine/scene/world.h"

namespace crumple {
namespace {

/// Short sub-steps stand in for Box2D's continuous physics, which resolves a hit without solving joints: limbs come
/// apart, and their joints never feel the force.
constexpr float kLongestSubStep = 0.005f;
constexpr float kRounding = 1.001f;
/// Room for the colliders that change in a step, so that a busy step allocates nothing.
constexpr std::size_t kUsualChanges = 1024;
/// Room for the rigs nested below others, so that a new one seldom allocates.
constexpr std::size_t kUsualNested = 256;
constexpr std::size_t kUsualRigs = 1024;
/// How far ahead a pass asks for what it reads of a rig.
constexpr std::size_t kRigsAhead = 4;

}  // namespace

Simulation::Simulation() {
    const Value settings = content().load("engine.yaml");
    box2d_.SetGravity({0, -settings.require("gravity").as<float>()});
    box2d_.SetContinuousPhysics(false);
    box2d_.SetAutoClearForces(false);
    box2d_.SetContactListener(&contacts);
    changedColliders_.reserve(kUsualChanges);
    nestedRigs_.reserve(kUsualNested);
    rigsInOrder_.reserve(kUsualRigs);
    layersMet_.fill(LayerMask::all().bits);
    for (const Value& pair : settings["ignoredLayers"].items()) {
        const auto [a, b] = pair.as<std::array<Layer, 2>>();
        ignoreLayers(a, b, true);
    }
}

void Simulation::ignoreLayers(Layer a, Layer b, bool ignore) {
    for (const auto& [own, other] : {std::pair{a.index, b.index}, {b.index, a.index}}) {
        layersMet_[own] = ignore ? layersMet_[own] & ~(1 << other) : layersMet_[own] | 1 << other;
    }
    colliders.forEach([](ColliderProxy& collider) { collider.noteChange(); });
}

void Simulation::sortChangedColliders() {
    std::ranges::sort(changedColliders_, {}, &ColliderProxy::place);
}

void Simulation::syncColliders() {
    // They stay noted until a step begins for them.
    sortChangedColliders();
    for (std::size_t i = 0; i < changedColliders_.size(); ++i) changedColliders_[i]->sync();
}

void Simulation::beginFrame() {
    const float lastFrameSeconds = std::exchange(frameSeconds_, gameTime().delta());
    rigs.forEach([](const Rig& rig) { rig.prefetch(); });
    rigs.forEach([&](Rig& rig) { rig.beginFrame(lastFrameSeconds); });
}

void Simulation::step(float seconds) {
    const float secondsLeftInFrame = (gameTime().stepProgress() - 1) * seconds;
    const float frameShare = frameSeconds_ > secondsLeftInFrame ? 1 - secondsLeftInFrame / frameSeconds_ : 0;
    // Asks for what the joints' pass reads of each.
    joints.forEach([](const Joint& joint) { joint.prefetch(); });
    // Any other collider would find nothing to do.
    sortChangedColliders();
    for (std::size_t i = 0; i < changedColliders_.size(); ++i) {
        ColliderProxy& collider = *changedColliders_[i];
        if (collider.beginStep()) triggers.stir(collider);
    }
    for (ColliderProxy* collider : changedColliders_) collider->changed_ = false;
    changedColliders_.clear();
    forEachRigAskingAhead([&](Rig& rig) { rig.beginStep(seconds, frameShare); });
    joints.forEach([](Joint& joint) { joint.beginStep(); });
    Object::endMoveRound();

    solve(seconds);
    recoverDiverged();

    // Placing reads what the end of the step has just read of each rig, and the search for triggers' overlaps reads no
    // object, so both are done in one pass.
    bool placed = false;
    forEachRigAskingAhead([&](Rig& rig) {
        rig.endStep();
        if (rig.moved()) triggers.stir(rig);
        placed |= rig.show(1);
    });
    showNested(1, placed);
    triggers.findOverlaps(box2d_, contacts);
    contacts.deliver(lastStep_.end());
    joints.forEach([](Joint& joint) {
        if (std::isfinite(joint.breakForce_) && length(joint.reactionForce()) > joint.breakForce_) joint.destroy();
    });
}

void Simulation::solve(float seconds) {
    const auto count =
        static_cast<int>(limited(std::ceil(seconds / (kLongestSubStep * kRounding)), 1, SubSteps::kMostInAStep));
    const float length = seconds / count;
    lastStep_ = {lastStep_.end(), count, seconds};
    if (beforeSolve) beforeSolve(count, length);
    for (std::uint64_t subStep = lastStep_.first; subStep < lastStep_.end(); ++subStep) {
        // Warm starting scales the last impulses up with the step, which can blow a body apart.
        box2d_.SetWarmStarting(length <= std::exchange(subStepSeconds_, length) * kRounding);
        contacts.beginSubStep({subStep, count, seconds});
        const auto start = std::chrono::steady_clock::now();
        box2d_.Step(length, kVelocityIterations, kPositionIterations);
        solverTime_ += std::chrono::steady_clock::now() - start;
        Vec2* const row = impulses.row(subStep);
        joints.forEach([&](const Joint& joint) { joint.recordImpulse(row); });
    }
    box2d_.ClearForces();
}

void Simulation::recoverDiverged() {
    bool any = false;
    const auto check = [&](Rig& rig) {
        if (!rig.diverged()) return;
        rig.recover();
        any = true;
    };
    check(ground_);
    rigs.forEach(check);
    if (any) syncColliders();
}

void Simulation::interpolate() {
    const float progress = gameTime().stepProgress();
    // Every move must be taken up before any object is placed, as placing one moves the objects below it. Only nested
    // rigs lie below another, so while none of them has a move to take up, each other rig takes up its own and is
    // placed in one pass.
    if (!std::ranges::all_of(nestedRigs(), &Rig::hasNothingToNotice)) {
        rigs.forEach([](Rig& rig) { rig.noticeTeleport(); });
        show(progress);
        return;
    }
    bool placed = false;
    forEachRigAskingAhead([&](Rig& rig) {
        if (!rig.nested()) rig.noticeTeleport();
        placed |= rig.show(progress);
    });
    showNested(progress, placed);
}

void Simulation::show(float progress) {
    bool placed = false;
    rigs.forEach([&](Rig& rig) { placed |= rig.show(progress); });
    showNested(progress, placed);
}

void Simulation::showNested(float progress, bool placed) {
    // Placing an object drags the bodies nested in it along, which then need placing again. Parents nearly always come
    // first, so this finds nothing to do.
    if (!placed) return;
    for (bool again = true; std::exchange(again, false);) {
        for (Rig* rig : nestedRigs()) again |= rig->show(progress);
    }
}

template <class Visit>
void Simulation::forEachRigAskingAhead(Visit&& visit) {
    // No pass that goes through them here makes or destroys a rig.
    const std::vector<Rig*>& all = rigsInOrder();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (i + kRigsAhead < all.size()) all[i + kRigsAhead]->prefetch();
        visit(*all[i]);
    }
}

const std::vector<Rig*>& Simulation::rigsInOrder() {
    if (std::exchange(rigsInOrderRevision_, Rig::rosterRevision()) == Rig::rosterRevision()) return rigsInOrder_;
    rigsInOrder_.clear();
    rigs.forEach([&](Rig& rig) { rigsInOrder_.push_back(&rig); });
    return rigsInOrder_;
}

const std::vector<Rig*>& Simulation::nestedRigs() {
    const std::pair revisions{Object::treeRevision(), Rig::rosterRevision()};
    if (std::exchange(nestedRevisions_, revisions) == revisions) return nestedRigs_;
    nestedRigs_.clear();
    rigs.forEach([&](Rig& rig) {
        if (rig.lookForNesting()) nestedRigs_.push_back(&rig);
    });
    return nestedRigs_;
}

}  // namespace crumple
