#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace crumple {

class CustomizeControlItems;
class FollowCamera;
class PanZoomCamera;
class PhysicsRaycaster;

/// Puts items into the map, and switches the camera and the fingers between editing, drawing and playing.
class CustomItems final : public Component {
public:
    static void describe(Schema<CustomItems>& schema);
    static inline Ref<CustomItems> Instance;

    /// The item appears as near the middle of the view as it can without touching anything.
    void CreateCustom(int num);
    /// Leaves the fingers to drawing mode, but for the handles that show: where one is drawn, it takes the finger.
    void ReActiveDraw();
    void DisActiveDraw() { enableTools(true); }
    /// Gives the camera to the round.
    void ResetPlugin();

private:
    void onEnabled() override;
    void start() override;
    void enableTools(bool on);

    std::vector<Template> _list;
    Ref<PhysicsRaycaster> _physic;
    Ref<PanZoomCamera> _pancamera;
    Ref<CustomizeControlItems> _panObject;
    Ref<FollowCamera> followCamera;
    Vec2 coveredByPanels;  ///< The parts of the view's width on its right, and of its height at its bottom.
};

}  // namespace crumple
