#pragma once

#include "engine/input/gesture.h"

// Thresholds and speeds are in canvas units, so that they feel alike on every screen.

namespace crumple {

/// A finger put down and lifted in one place. It reports only `ended`.
class TapGesture final : public Gesture {
private:
    void recognise() override;
    bool lasts() const override { return false; }
};

/// Fingers that drag.
class PanGesture final : public Gesture {
public:
    int maxTouches = 1;
    /// How far a finger moves before the pan begins.
    float threshold = 10;
    /// After `restSeconds` below `restSpeed` the threshold must be crossed anew, so that a resting finger's tremble
    /// moves nothing. A speed of 0 never rests.
    float restSpeed = 0;
    float restSeconds = 0;

    /// How far the fingers have moved since the last `executing`, or since they landed, in screen pixels.
    Vec2 delta() const { return delta_; }
    /// Where the first finger landed, in screen pixels.
    Vec2 start() const { return touches().front().start; }
    /// True on the first `executing`, and whenever a finger has come or gone since the last, which makes the focus
    /// jump.
    bool touchesChanged() const { return touchesChanged_; }

private:
    void recognise() override;
    int mostTouches() const override { return maxTouches; }

    bool resting() const { return restSpeed > 0 && slowSeconds_ > restSeconds; }

    Vec2 delta_;
    Vec2 restDrift_;
    float slowSeconds_ = 0;
    int reportedTouches_ = 0;
    bool touchesChanged_ = false;
};

/// One finger that circles the object it is bound to.
class RotateGesture final : public Gesture {
public:
    /// Anticlockwise, since the last `executing`.
    float degrees() const { return degrees_; }

private:
    void recognise() override;

    float degrees_ = 0;
};

/// Two fingers that spread or close, or the wheel. It shares its touches, so that a pan goes on meanwhile.
class PinchGesture final : public Gesture {
public:
    PinchGesture() { sharesTouches = true; }

    /// The factor by which the fingers have spread since the last `executing`.
    float scale() const { return scale_; }

private:
    void recognise() override;
    void onWheel(float notches) override;
    int mostTouches() const override { return 2; }

    float scale_ = 1;
};

}  // namespace crumple
