#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace crumple {

/// On the main camera's object, and while enabled, lets fingers find the colliders on some layers.
class PhysicsRaycaster final : public Component {
public:
    static void describe(Schema<PhysicsRaycaster>& schema);

    /// The objects whose colliders lie under a point on the screen, the one drawn on top first.
    static std::vector<Object*> objectsAt(Vec2 screenPoint);

    LayerMask layers = LayerMask::all();
};

}  // namespace crumple
