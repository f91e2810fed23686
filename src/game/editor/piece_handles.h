#pragma once

#include "engine/input/recognisers.h"
#include "engine/scene/component.h"

namespace crumple {

/// On every piece of a custom map. While the map is edited it holds the piece still, and a tap shows the handles that
/// turn, nudge and delete it. The piece's own `BoxCollider` is what the finger finds.
class RotateScaleControl final : public Component {
public:
    static void describe(Schema<RotateScaleControl>& schema);
    /// The piece under a point of the screen, if any.
    static RotateScaleControl* at(Vec2 pixel);

    /// Whether a finger at that point of the screen is on the handle that turns it.
    bool turnsAt(Vec2 pixel) const;
    /// Shows the handles for a moment. A platform whose handles show already ignores it.
    void Tap_Updated_Panel();
    void showHandles(bool shown);

private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override;
    void lateUpdate() override;

    void RotationGestureUpdated();
    Routine DisActiveRotateIcon();
    Routine holdStill();

    bool isBlock = false;  ///< A drawn platform, whose collider is also its ground.
    Ref<Object> Item;      ///< What a placed item really is.
    Ref<Object> RotateIcon;
    Ref<Object> DeleteIcon;
    Ref<Object> Border;
    Ref<Object> Arrows;  ///< Its children point right, up, left and down.

    bool isRotate = false;
    TapGesture tap;
    RotateGesture rotationGesture;
};

/// The handle that gives its parent, a piece, back to the pool.
class DeleteBlock final : public Component {
private:
    void onCreated() override;
    void onEnabled() override;
    void onDisabled() override { tap.setEnabled(false); }
    void Tap_Updated_Panel();

    TapGesture tap;
};

/// Nudges its piece by half its size.
class BlockResize final : public Component {
public:
    static void describe(Schema<BlockResize>& schema);

    void SetScaleRight() { nudge({1, 0}); }
    void SetScaleLeft() { nudge({-1, 0}); }
    void SetScaleUp() { nudge({0, 1}); }
    void SetScaleDown() { nudge({0, -1}); }

private:
    void nudge(Vec2 direction);
};

}  // namespace crumple
