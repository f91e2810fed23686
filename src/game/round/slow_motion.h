#pragma once

#include "engine/animation/ease.h"
#include "engine/scene/component.h"

namespace crumple {

class Camera;
class FollowCamera;

/// Slows time and moves the camera in for as long as hits keep coming. Outside a pause it owns the time scale.
class SlowMotionManager final : public Component {
public:
    static void describe(Schema<SlowMotionManager>& schema);
    static inline Ref<SlowMotionManager> Instance;

    void _SlowOnHit();
    /// Forgets the hits of a round that has been reset, and leaves the camera alone.
    void cancel();

private:
    void start() override { Instance = this; }
    void update() override;

    Routine lastWhileHitsCome();
    Routine zoomInAndOut();
    bool isSlowed() const;
    bool closeEnough() const;
    bool mayZoom() const;
    void zoomCamera(float size, float duration);

    float CheckBetweenSlows = 0.2f;  ///< Scaled seconds without a hit that end it.
    float timeScaleSlow = 0.25f;
    float timeScalee = 1;
    Ref<Camera> cameraMain;
    float TargetFOV = 10;
    float Duration = 0.35f;
    float ZoomAmount = -1.5f;
    Ease EaseType{};

    int countSlowOnHit = 0;
    bool slowOnHit = false;
    Ref<Task> zoomWatcher;
};

}  // namespace crumple
