#pragma once

#include "engine/base/math.h"
#include "engine/physics/collider.h"

namespace crumple {

/// Two solid colliders in contact, as one of them sees it.
struct Collision {
    Collider& other;
    Collider& own;
    Vec2 point;
    Vec2 normal;            ///< From the other collider towards the own one.
    Vec2 relativeVelocity;  ///< The other's less the own; on entering, as it was before the hit.
};

}  // namespace crumple
