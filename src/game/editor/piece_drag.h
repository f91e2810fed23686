#pragma once

#include "engine/input/recognisers.h"
#include "engine/scene/component.h"

namespace crumple {

/// Drags whichever piece is under the finger.
class CustomizeControlItems final : public Component {
public:
    static void describe(Schema<CustomizeControlItems>& schema);

    bool AllowPan = true;

private:
    void onEnabled() override;
    void onDisabled() override { pan.setEnabled(false); }

    void PanGestureUpdated();
    void SetStartState(Object& piece);
    void ClearStartState();
    void raise(int by);

    bool BringToFront = true;
    PanGesture pan;
    Ref<Object> _transform;
    Vec2 panOffset;  ///< From the finger to the piece, so that it is held where it was grabbed.
};

}  // namespace crumple
