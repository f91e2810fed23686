#pragma once

#include "engine/base/math.h"
#include "game/shared/ragdoll.h"

namespace crumple {

class MovementScript;

/// The player's figure in a single-player round, on foot or as a rider. It holds still until it is launched, and ends
/// the round when it has come to rest.
class PlayerMovement final : public Ragdoll {
public:
    static void describe(Schema<PlayerMovement>& schema);
    /// The last one created.
    static inline Ref<PlayerMovement> Instance;

    /// Launches it on foot with that charge.
    void _ADDFORCE(float ratioTemp);
    void _AddForceAtPosition();
    void StartWithVehicles();
    void _Eject(Vec2 direction);
    void _takeDameALL();

    void UseMagnet();
    void UseJoyStick();
    void UseJoyStickByBuyItem() { UseJoyStick(); }
    /// Shows the fan if the player has a vane in stock.
    void UseJoyStickByVideoAds();
    void UseJoyStickByPickItem() { UseJoyStickByVideoAds(); }
    void DisableVaneBamboo();

    bool withVehicles = false;  ///< It is a vehicle's rider.
    bool contactRg = false;     ///< Its hands hold the vehicle.
    bool intro = false;         ///< It only acts in the home screen's intro: no score, countdown, camera or fan.

private:
    void onCreated() override;
    void update() override;
    void showCountdown(int digit) override;

    Routine pushAtEndOfFrame();
    void followRest(RestWatch::State state);
    void endLaunch();
    void steerFan();

    Ref<Object> MagnetObj;
    Ref<Object> FanObj;
    Ref<MovementScript> movement;
    bool localEject = false;  ///< It ejects with `powerLocalEject` instead of the usual force.
    float powerLocalEject = 0;
};

}  // namespace crumple
