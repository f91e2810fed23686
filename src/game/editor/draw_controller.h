#pragma once

#include "engine/input/recognisers.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace crumple {

class DrawShape;

/// Drawing mode, which is on while this is enabled. The first drag makes a platform, and later ones reshape it.
class DrawController final : public Component {
public:
    static void describe(Schema<DrawController>& schema);

private:
    void onEnabled() override;
    void onDisabled() override;

    void Pan_Updated();
    void AddShapeVertex(Vec2 position);
    void UpdateShapeVertex(Vec2 position);
    void FinishDraw();

    Ref<Object> ActiveBtn;     ///< Turns drawing on.
    Ref<Object> DisActiveBtn;  ///< Turns it off.
    Template RectanglePrefab;
    float MinimumSpeedBeforeThresholdUnitsIsReEnabled = 0;
    float MinimumTimeBeforeThresholdUnitsIsEnabled = 0;

    Ref<DrawShape> CurrentShapeToDraw;
    PanGesture pan;
};

}  // namespace crumple
