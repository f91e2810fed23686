#pragma once

#include "engine/input/recognisers.h"
#include "engine/scene/component.h"

namespace crumple {

/// Lets fingers drag and pinch the camera on its object, wherever they do not land on something touchable.
class PanZoomCamera final : public Component {
public:
    static void describe(Schema<PanZoomCamera>& schema);

private:
    void onCreated() override;
    void onEnabled() override { listen(true); }
    void onDisabled() override { listen(false); }

    void listen(bool on);
    void onPan();
    void onPinch();

    Vec2 sizes{5, 40};  ///< The least and the greatest.
    Vec2 lowest;        ///< The corners of the area that its middle stays in.
    Vec2 highest;
    PanGesture pan;
    PinchGesture pinch;
};

}  // namespace crumple
