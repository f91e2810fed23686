#pragma once

#include "engine/scene/component.h"

namespace crumple {

/// Pulls the `FollowCamera` beside it back while its targets are too far apart to be seen together.
class FitTargets final : public Component {
public:
    static void describe(Schema<FitTargets>& schema);

private:
    void lateUpdate() override;

    float leastSize = 10;  ///< What it comes back to. Below that, the size is left to others.
    float margin = 5;      ///< World units around each target.
    float seconds = 0.2f;  ///< Real ones, by which it trails the size that is needed.
    bool widened_ = false;
};

}  // namespace crumple
