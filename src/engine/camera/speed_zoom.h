#pragma once

#include "engine/scene/component.h"

namespace crumple {

/// Pulls the `FollowCamera` on its object back as it gathers speed. It gives way to zooms and cinematics.
class SpeedZoom final : public Component {
public:
    static void describe(Schema<SpeedZoom>& schema);

    float fullSpeed = 40;
    float growth = 1.4f;     ///< Of the size that the camera started with, at full speed.
    float smoothing = 0.6f;  ///< In seconds.

private:
    void start() override;
    void lateUpdate() override;

    float restingSize_ = 0;
};

}  // namespace crumple
