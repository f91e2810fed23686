#pragma once

#include <vector>

#include "engine/physics/box2d.h"

namespace crumple {

class ColliderProxy;
class Contacts;
class Rig;

/// Finds what overlaps each trigger. Box2D's own sensors overlook sleeping bodies, and any pair without a dynamic one.
/// Only the colliders that have been *stirred*, by moving or changing, are looked at: any other overlap still holds.
class Triggers {
public:
    void add(ColliderProxy& trigger);
    void remove(ColliderProxy& collider);

    void stir(ColliderProxy& collider);
    /// Stirs all of a rig's colliders. Its solid ones are read only once its sweep comes near a trigger: most never do.
    void stir(Rig& rig);
    static bool isStirred(const ColliderProxy& collider);
    /// Reports the overlaps, anywhere along the last step, of the colliders stirred since the last call.
    void findOverlaps(const b2World& solids, Contacts& contacts);

private:
    class Search;
    class Narrowing;

    /// Works out the bounds of a collider's shapes along the last step, and returns its way back to where it began.
    static b2Vec2 sweep(ColliderProxy& collider);

    /// Whether the tree holds, inside these bounds, a trigger that a solid collider of the rig may notice.
    bool anyNear(Rig& rig, const b2AABB& bounds);
    /// The same among the triggers that are not restless, in the tree, which gives the node of one or `b2_nullNode`;
    /// and among the restless ones.
    int settledNear(const Rig& rig, const b2AABB& bounds) const;
    bool anyRestlessNear(const Rig& rig, const b2AABB& bounds) const;
    /// Its bounds have changed since it was added: it is in `restless_`.
    void noteMove(ColliderProxy& trigger);

    b2DynamicTree tree_;
    std::vector<ColliderProxy*> stirred_;
    std::vector<Rig*> stirredRigs_;
    /// Most triggers never move. Those that have are few, and are looked at one by one.
    std::vector<ColliderProxy*> restless_;
    /// Changes whenever a trigger that has not moved is added, removed or moves, so that a box found clear of those can
    /// be kept until one does.
    std::uint32_t settledRevision_ = 1;
};

}  // namespace crumple
