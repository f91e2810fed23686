#pragma once

#include "engine/scene/component.h"

namespace crumple {

/// Fades, locks or lets touches through everything at and below its object.
class CanvasGroup final : public Component {
public:
    static void describe(Schema<CanvasGroup>& schema);
    /// The object's own group, if it has one that is enabled.
    static const CanvasGroup* on(const Object& object);

    float alpha = 1;
    bool interactable = true;
    bool blocksTouches = true;
};

}  // namespace crumple
