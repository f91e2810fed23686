#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/box2d.h"
#include "engine/physics/collider.h"
#include "engine/physics/sub_steps.h"
#include "engine/scene/layers.h"

namespace crumple {

class Rig;

/// Keeps track of which pairs of colliders touch, and tells their components between steps.
class Contacts final : public b2ContactListener {
public:
    /// The hit of a contact that begins now lasts these sub-steps, and is told once they have all run.
    void beginSubStep(const SubSteps& hit) { nextHit_ = hit; }

    bool knows(const ColliderProxy& a, const ColliderProxy& b);
    /// Ends the overlaps of stirred colliders, unless they are noted again.
    void doubtStirredOverlaps();
    void noteOverlap(const ColliderProxy& a, const ColliderProxy& b, bool lasting);

    /// Callbacks may do anything to any object.
    void deliver(std::uint64_t subStepsRun);
    /// Ends the contacts of a collider that is about to be freed.
    void forget(const Collider& collider);

    /// The sub-steps of the hit that is being told, if one is.
    const SubSteps* currentHit() const { return currentHit_; }
    bool isTouching(const Rig& rig, LayerMask layers) const;

private:
    enum Event { kEnter, kStay, kExit };
    enum class State { untold, told, over };

    /// Two colliders, the older first. Their contact outlives a rebuild of either's fixtures.
    struct Pair {
        /// Whether both have run ever since they met.
        bool running();
        void measure();

        std::uint64_t key;
        Ref<Collider> first;
        Ref<Collider> second;
        bool overlap;
        State state = State::untold;
        int touches = 0;
        b2Contact* contact = nullptr;
        /// Whether the contact's first fixture is the first collider's.
        bool firstIsA = true;
        /// The pairing revision at which both were last found running.
        std::optional<std::uint32_t> runningAt;
        /// The revisions of hearing and of pairing at which nothing on either side was found to answer a stay.
        std::optional<std::pair<std::uint32_t, std::uint32_t>> silentAt;
        SubSteps hit;
        Vec2 point;
        Vec2 normal;            ///< Towards the first.
        Vec2 relativeVelocity;  ///< The second's less the first's.
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* before) override;

    Pair* find(const ColliderProxy& a, const ColliderProxy& b);
    Pair& findOrAdd(const ColliderProxy& a, const ColliderProxy& b);
    void end(Pair& pair);
    /// True if nothing on either side answers the event.
    static bool tell(const Pair& pair, Event event);

    std::vector<Pair> pairs_;  ///< By key, which makes the order of callbacks the same in every run.
    SubSteps nextHit_;
    const SubSteps* currentHit_ = nullptr;
};

}  // namespace crumple
