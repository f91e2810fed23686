#include "engine/physics/triggers.h"

#include "engine/physics/collider_proxy.h"
#include "engine/physics/contacts.h"

namespace crumple {
namespace {

/// A fast pair is also tested this far apart along its way, so that neither slips through the other.
constexpr float kStride = 0.2f;
constexpr float kMostStrides = 16;
/// A share of the sizes involved that makes up for rounding when a box is worked out from a reach.
constexpr float kRoughMargin = 1e-3f;
/// How far around a rig's sweep a box clear of triggers reaches, so that it holds the next sweeps of a slow rig too.
constexpr float kClearMargin = 0.25f;

bool overlapAt(float t, const ColliderProxy& a, const ColliderProxy& b) {
    return a.built().overlaps(a.rig()->sweep(t).transform(), b.built(), b.rig()->sweep(t).transform());
}

bool crossedOnTheWay(const ColliderProxy& a, const ColliderProxy& b) {
    const auto apart = [&](float t) { return a.rig()->sweep(t).position - b.rig()->sweep(t).position; };
    const float strides = std::min(std::ceil(distance(apart(0), apart(1)) / kStride), kMostStrides);
    for (float i = 1; i < strides; ++i) {
        if (overlapAt(i / strides, a, b)) return true;
    }
    return false;
}

/// Holds the swept bounds of shapes on a rig that lie no further than `reach` from its origin. A longer reach gives
/// bounds that hold those of a shorter one.
b2AABB roughSweep(const Rig& rig, float shapesReach) {
    const b2Vec2 end = rig.box2d().GetTransform().p;
    const b2Vec2 start = end + toBox2d(rig.sweep(0).position - rig.sweep(1).position);
    const b2Vec2 far = b2Max(b2Abs(start), b2Abs(end));
    const float reach = shapesReach * (1 + kRoughMargin) + kRoughMargin * (1 + far.x + far.y);
    return {b2Min(start, end) - b2Vec2(reach, reach), b2Max(start, end) + b2Vec2(reach, reach)};
}

b2AABB roughSweep(const ColliderProxy& collider) {
    return roughSweep(*collider.rig(), collider.built().reach());
}

}  // namespace

/// Tests one stirred collider against those that the two trees find near it.
class Triggers::Search final : public b2QueryCallback {
public:
    Search(const b2DynamicTree& tree, Contacts& contacts, ColliderProxy& own)
        : tree_(tree), contacts_(contacts), own_(own) {}

    bool QueryCallback(int node) {
        auto& trigger = *static_cast<ColliderProxy*>(tree_.GetUserData(node));
        // Two stirred triggers find each other, and once is enough.
        if (!own_.isTrigger() || !trigger.stirred_ || own_.serial() < trigger.serial()) test(trigger);
        return true;
    }

    bool ReportFixture(b2Fixture* fixture) override {
        // A stirred solid does its own search.
        if (auto& solid = ownerOf<ColliderProxy>(*fixture); !isStirred(solid)) test(solid);
        return true;
    }

private:
    void test(ColliderProxy& other) {
        if (std::exchange(last_, &other) == &other || !own_.notices(other)) return;
        if (overlapAt(1, own_, other)) {
            contacts_.noteOverlap(own_, other, true);
        } else if (!contacts_.knows(own_, other) && crossedOnTheWay(own_, other)) {
            contacts_.noteOverlap(own_, other, false);
        }
    }

    const b2DynamicTree& tree_;
    Contacts& contacts_;
    ColliderProxy& own_;
    const ColliderProxy* last_ = nullptr;
};

/// Passes on only what the tree would have found inside a collider's swept bounds, which it works out the first time
/// the tree finds something inside a larger box. The tree visits its leaves in the same order whatever the box.
class Triggers::Narrowing final {
public:
    Narrowing(const b2DynamicTree& tree, Search& search, ColliderProxy& own)
        : tree_(tree), search_(search), own_(own) {}

    bool QueryCallback(int node) {
        if (!swept_) sweep(own_);
        swept_ = true;
        if (b2TestOverlap(tree_.GetFatAABB(node), own_.sweptBounds_)) search_.QueryCallback(node);
        return true;
    }

private:
    const b2DynamicTree& tree_;
    Search& search_;
    ColliderProxy& own_;
    bool swept_ = false;
};

void Triggers::add(ColliderProxy& trigger) {
    trigger.triggerNode_ = tree_.CreateProxy(trigger.built().bounds(trigger.rig()->box2d().GetTransform()), &trigger);
    ++settledRevision_;
}

void Triggers::remove(ColliderProxy& collider) {
    if (collider.triggerNode_ == b2_nullNode) return;
    tree_.DestroyProxy(std::exchange(collider.triggerNode_, b2_nullNode));
    if (std::exchange(collider.restless_, false)) {
        std::erase(restless_, &collider);
    } else {
        ++settledRevision_;
    }
}

void Triggers::noteMove(ColliderProxy& trigger) {
    if (std::exchange(trigger.restless_, true)) return;
    restless_.push_back(&trigger);
    ++settledRevision_;
}

void Triggers::stir(ColliderProxy& collider) {
    if (!std::exchange(collider.stirred_, true)) stirred_.push_back(&collider);
}

void Triggers::stir(Rig& rig) {
    if (!std::exchange(rig.stirred_, true)) stirredRigs_.push_back(&rig);
}

bool Triggers::isStirred(const ColliderProxy& collider) {
    return collider.stirred_ || (!collider.isTrigger() && collider.rig() && collider.rig()->stirred_);
}

namespace {

/// As `ColliderProxy::notices` would find for any of the rig's solid colliders.
bool mayBeNoticed(const ColliderProxy& trigger, const Rig& rig, std::uint16_t solidsMeet) {
    return trigger.rig() != &rig && LayerMask{solidsMeet}.has(trigger.layer());
}

}  // namespace

int Triggers::settledNear(const Rig& rig, const b2AABB& bounds) const {
    struct Noticed {
        bool QueryCallback(int node) {
            const auto& trigger = *static_cast<const ColliderProxy*>(tree.GetUserData(node));
            if (!trigger.restless_ && mayBeNoticed(trigger, rig, rig.outline_.solidsMeet)) found = node;
            return found == b2_nullNode;
        }

        const b2DynamicTree& tree;
        const Rig& rig;
        int found = b2_nullNode;
    };
    Noticed noticed{tree_, rig};
    tree_.Query(&noticed, bounds);
    return noticed.found;
}

bool Triggers::anyRestlessNear(const Rig& rig, const b2AABB& bounds) const {
    // The tree's own test, on the bounds that it keeps.
    return std::ranges::any_of(restless_, [&](const ColliderProxy* trigger) {
        return b2TestOverlap(tree_.GetFatAABB(trigger->triggerNode_), bounds) &&
               mayBeNoticed(*trigger, rig, rig.outline_.solidsMeet);
    });
}

bool Triggers::anyNear(Rig& rig, const b2AABB& bounds) {
    if (anyRestlessNear(rig, bounds)) return true;
    Rig::TriggersNear& known = rig.triggersNear_;
    if (known.revision == settledRevision_ && known.layers == rig.outline_.solidsMeet) {
        if (known.node != b2_nullNode && b2TestOverlap(tree_.GetFatAABB(known.node), bounds)) return true;
        if (known.node == b2_nullNode && known.clear.Contains(bounds)) return false;
    }
    known = {.revision = settledRevision_, .layers = rig.outline_.solidsMeet};
    known.node = settledNear(rig, bounds);
    if (known.node != b2_nullNode) return true;
    const b2Vec2 margin(kClearMargin, kClearMargin);
    known.clear = {bounds.lowerBound - margin, bounds.upperBound + margin};
    // Without a clear box, the next sweep looks again.
    if (settledNear(rig, known.clear) != b2_nullNode) known.revision = 0;
    return false;
}

void Triggers::findOverlaps(const b2World& solids, Contacts& contacts) {
    for (Rig* rig : stirredRigs_) {
        if (rig->outline().hasTriggers) {
            for (ColliderProxy* trigger : rig->triggers()) stir(*trigger);
        }
    }
    contacts.doubtStirredOverlaps();
    for (const ColliderProxy* collider : stirred_) {
        if (collider->isTrigger()) collider->built().prefetch();
    }
    for (ColliderProxy* collider : stirred_) {
        if (!collider->isTrigger()) continue;
        const b2Vec2 back = sweep(*collider);
        if (collider->triggerNode_ != b2_nullNode &&
            tree_.MoveProxy(collider->triggerNode_, collider->sweptBounds_, -0.5f * back)) {
            noteMove(*collider);
        }
    }
    for (ColliderProxy* collider : stirred_) {
        Search search(tree_, contacts, *collider);
        if (collider->isTrigger()) {
            tree_.Query(&search, collider->sweptBounds_);
            solids.QueryAABB(&search, collider->sweptBounds_);
        } else {
            // Most solids are far from every trigger, so their shapes' bounds are worked out only once the tree has
            // something near them.
            Narrowing narrowing(tree_, search, *collider);
            tree_.Query(&narrowing, roughSweep(*collider));
        }
    }
    // A solid collider on a stirred rig does the same search as one stirred of its own, with bounds that those of its
    // rig hold.
    for (Rig* rig : stirredRigs_) {
        const Rig::Outline& outline = rig->outline();
        if (outline.solidReach < 0 || !anyNear(*rig, roughSweep(*rig, outline.solidReach))) continue;
        for (ColliderProxy* collider : rig->proxies()) {
            if (collider->isTrigger() || collider->stirred_) continue;
            Search search(tree_, contacts, *collider);
            Narrowing narrowing(tree_, search, *collider);
            tree_.Query(&narrowing, roughSweep(*collider));
        }
    }
    for (ColliderProxy* collider : stirred_) collider->stirred_ = false;
    stirred_.clear();
    for (Rig* rig : stirredRigs_) rig->stirred_ = false;
    stirredRigs_.clear();
}

b2Vec2 Triggers::sweep(ColliderProxy& collider) {
    const Rig& rig = *collider.rig();
    b2AABB& swept = collider.sweptBounds_;
    swept = collider.built().bounds(rig.box2d().GetTransform());
    const b2Vec2 back = toBox2d(rig.sweep(0).position - rig.sweep(1).position);
    swept.Combine({swept.lowerBound + back, swept.upperBound + back});
    return back;
}

}  // namespace crumple
