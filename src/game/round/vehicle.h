#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace crumple {

class Body;
class PlayerMovement;
class RigidbodyContact;
class WheelJoint;
class WheelScript;

/// A vehicle, whose first child is its rider. It stands still until it is launched, and passes through the rider for as
/// long as they are in their seat.
class VehiclesMovement final : public Component {
public:
    static void describe(Schema<VehiclesMovement>& schema);

    /// Launches it; the charge sets how long its motors run.
    void _MoveVehicles(float ratioDuration);
    /// Opens the rider's hands and throws them off.
    void _Eject();
    /// Has the vehicle look again at whether it should collide with its thrown rider.
    void OutVehicle() { ignore_ = false; }
    /// Adds the parts that are broken now to those counted by earlier calls.
    float CountBreakVehicles();
    void ChangeCameraNow();
    void RemoveOb();
    /// Holds for every figure and vehicle of the scene.
    void ignore_Collision(bool ignore);

    Ref<PlayerMovement> playerMovenent;  ///< The rider.
    bool playerExit = false;             ///< The rider has left the seat.

private:
    void onCreated() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

    void takeRiderHands();
    void leaveSeat();
    void switchMotors(bool on);
    Routine runMotors(float duration);
    Routine raiseDust(Vec2 point);

    Ref<Body> rg2d;
    std::vector<Ref<WheelJoint>> wheelJonit2D;   ///< The driven wheels.
    std::vector<Ref<WheelScript>> wheelScripts;  ///< Everything that can break off.
    float speedMotor = 0;                        ///< In degrees a second; negative drives to the right.
    Ref<Object> from_;                           ///< The rider is seated while they cross the line from here to `_to`.
    Ref<Object> _to;
    std::array<Ref<Object>, 2> directionEject;  ///< The throw goes from the first to the second, harder the further.
    bool isChair = false;
    Ref<Body> ShopcartContact;  ///< What the rider of a chair holds, in place of the chair.
    bool intro = false;         ///< It only acts in the home screen's intro.

    Ref<RigidbodyContact> rgTemp;  ///< The rider's hands, if they hold on.
    Layer maskPlayer;
    Layer maskVehicles;
    LayerMask figures;
    float countBreak = 0;
    bool ignore_ = false;
    bool showdust = false;
};

}  // namespace crumple
