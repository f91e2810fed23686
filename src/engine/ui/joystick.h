#pragma once

#include "engine/ui/widget.h"

namespace crumple {

/// A stick on the screen, worked within its object's Rect while the component is enabled. A game adds its own steps by
/// overriding `onEnabled`, `onDrag` and `onDisabled`, and calling the last two here afterwards.
class Joystick : public Widget {
public:
    static void describe(Schema<Joystick>& schema);

    /// Follows the finger. At rest its local position is zero.
    Ref<Object> knob;
    /// How far from the middle the stick is fully tilted.
    float range = 60;

    /// Right and up, within the unit circle; zero at rest.
    Vec2 axes() const { return axes_; }

protected:
    /// Every frame in which a finger is on it.
    virtual void onDrag(const Touch& touch);
    void onDisabled() override { tilt({}); }

private:
    void onTouchHeld(const Touch& touch) final { onDrag(touch); }
    void onTouchUp(Release) final { tilt({}); }
    bool yieldsToScrolling() const final { return false; }

    void tilt(Vec2 axes);

    Vec2 axes_;
};

}  // namespace crumple
