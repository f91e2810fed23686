#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace crumple {

class Body;

/// Flies a ragdoll by its fan: while it is enabled, it pushes and turns the main body where the joystick points, and
/// all but cancels gravity.
class MovementScript final : public Component {
public:
    static void describe(Schema<MovementScript>& schema);
    /// The last one created.
    static inline Ref<MovementScript> Instance;

    void TurnOnScript() { setEnabled(true); }
    void TurnOffScript();
    void setHV(float hTemp, float vTemp) { input = {hTemp, vTemp}; }
    /// The first two bodies get twice as much.
    void SetGravity(float value);

private:
    void onCreated() override;
    void physicsUpdate() override;
    void onCollisionEnter(const Collision& collision) override;

    void turnTowardsInput();
    Routine suspendGravity();

    float moveSpeed = 0;  ///< Velocity added in each step at full tilt.
    float smooth = 0;     ///< A wanted turn of this many degrees or more is not made.

    Ref<Body> rigi2d;
    std::vector<Ref<Body>> rigi2dAll;  ///< In tree order, so the main body is the first.
    Vec2 input;
    float distanceLate = 0;  ///< The rotation last turned to.
    bool blocked = false;    ///< It has hit a platform.
    Ref<Task> delayBlock;    ///< The moment without gravity that lets it get away from there.
};

}  // namespace crumple
