#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

/// Takes the `FollowCamera` on its object on a tour of some targets, and then back to its own targets and size.
class CameraCinematics final : public Component {
public:
    static constexpr float kUntilStopped = -1;

    struct Target {
        Ref<Object> object;
        float easeInSeconds = 1;
        float holdSeconds = kUntilStopped;
        float zoom = 1;  ///< A magnification: 0.1 shows ten times the camera's own height.
        Ease ease = Ease::inOut;
    };

    static void describe(Schema<CameraCinematics>& schema);

    void addTarget(const Target& target);
    void removeAllTargets() { targets_.clear(); }
    /// Starts the tour from wherever the camera is.
    void play();
    /// Cuts the tour short and heads back.
    void stop();
    /// Until the camera is back.
    bool isPlaying() const;

    float returnSeconds = 0.9f;

private:
    void onDeactivated() override;

    Routine tour();
    Routine goBack();
    Routine flyTo(Target target);

    std::vector<Target> targets_;
    Ref<Task> flight_;
    Vec2 departure_;  ///< Where to return to if the follow camera has no targets.
};

}  // namespace crumple
