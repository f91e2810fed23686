#pragma once

namespace crumple {

/// Half the height of the view before a launch, in world units.
constexpr float kRestingCameraSize = 8.6f;

}  // namespace crumple
