#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

class Camera;

/// A distant, endless layer. Its object stays before the main camera and always fills the view, while its children
/// drift against the camera's motion and wrap around.
class Parallax final : public Component {
public:
    static void describe(Schema<Parallax>& schema);
    /// Places every running layer, once the camera has moved.
    static void moveAll();

    float fraction = 0.3f;  ///< How much of the camera's motion and zoom shows: 0 is the sky, 1 the world itself.
    Vec2 area{52, 36};      ///< Around the object's origin, over which the children are spread.
    float margin = 5;       ///< The reach of the largest child, so that it wraps out of sight.

private:
    void onEnabled() override;
    void onDisabled() override { seat_.leave(); }

    void moveWith(const Camera& camera);
    float scaleFor(const Camera& camera) const;

    std::optional<Vec2> lastCameraPosition_;
    Roster<Parallax>::Seat seat_;
};

}  // namespace crumple
