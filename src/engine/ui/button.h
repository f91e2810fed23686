#pragma once

#include "engine/base/signal.h"
#include "engine/ui/widget.h"

namespace crumple {

/// A widget to tap or hold. Its face sinks under the finger, and it greys out while it is not interactable.
class Button final : public Widget {
public:
    static void describe(Schema<Button>& schema);

    Calls onPress;
    /// However the press ends, unless the button has been hidden or disabled meanwhile.
    Calls onRelease;
    /// After `onRelease`, if the finger was lifted on the button.
    Calls onClick;
    Signal<> pressed;
    Signal<> released;
    Signal<> clicked;

    /// What sinks; by default the child named "face". The lip of an Image on it stays where it is.
    Ref<Object> face;
    float sink = 4;
    /// Whether its face is below where it rests, from a press that it has not yet risen from.
    bool sunk() const { return depth_ > 0; }

private:
    void onCreated() override;
    void onDisabled() override;
    void update() override;

    void onTouchDown(const Touch& touch) override;
    void onTouchUp(Release how) override;
    bool keeps(const Touch& touch) const override { return isNear(touch); }
    Calls boundCalls() const override;

    void setDepth(float depth);

    float depth_ = 0;
};

}  // namespace crumple
