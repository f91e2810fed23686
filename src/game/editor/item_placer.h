#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace crumple {

class CustomizeControlItems;
class FollowCamera;
class PanZoomCamera;
class PhysicsRaycaster;
class RotateScaleControl;

/// Puts items into the map, and switches the camera and the fingers between editing, drawing and playing.
class CustomItems final : public Component {
public:
    static void describe(Schema<CustomItems>& schema);
    static inline Ref<CustomItems> Instance;

    /// The item appears as near the middle of the view as it can without touching anything, clear of the panels and
    /// of the launch. Where there is no room, or the map holds as many pieces as it may, it is not made and a notice
    /// says why.
    void CreateCustom(int num);
    /// Whether the map may hold one more piece; if not, a notice says so.
    bool mayAddPiece() const;
    /// Leaves the fingers to drawing mode, but for the handles that show: where one is drawn, it takes the finger.
    void ReActiveDraw();
    void DisActiveDraw() { enableTools(true); }
    /// Gives the camera to the round.
    void ResetPlugin();

private:
    void onEnabled() override;
    void start() override;
    void enableTools(bool on);
    /// Where in `area` the piece and its handles would touch nothing and cover no part that is kept clear.
    std::optional<Vec2> freePlace(const RotateScaleControl& piece, const Bounds& area) const;

    std::vector<Template> _list;
    Ref<PhysicsRaycaster> _physic;
    Ref<PanZoomCamera> _pancamera;
    Ref<CustomizeControlItems> _panObject;
    Ref<FollowCamera> followCamera;
    Vec2 coveredByPanels;         ///< The parts of the view's width on its right, and of its height at its bottom.
    float coveredAtTop = 0;       ///< The part of the view's height at its top, under the coins and the redeem button.
    std::vector<Vec2> keptClear;  ///< In pairs, the lowest and highest corners of the areas where no piece lands.
};

}  // namespace crumple
