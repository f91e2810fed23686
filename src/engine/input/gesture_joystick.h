#pragma once

#include "engine/base/signal.h"
#include "engine/input/recognisers.h"
#include "engine/scene/component.h"

namespace crumple {

/// An unseen stick whose middle is wherever a finger lands in the world.
class GestureJoystick final : public Component {
public:
    static void describe(Schema<GestureJoystick>& schema);

    /// How far from the middle, in canvas units, the stick is fully tilted.
    float range = 80;
    /// Every frame of a drag: right and up, within the unit circle.
    Signal<Vec2> tilted;

private:
    void onCreated() override;
    void onEnabled() override { pan_.setEnabled(true); }
    void onDisabled() override { pan_.setEnabled(false); }

    PanGesture pan_;
};

}  // namespace crumple
