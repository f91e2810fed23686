/*
 * Runs the player's figure from launch to the end of the round. A launch frees the bodies and sets
 * `checking`, after which `update()` watches for rest, and the state it finds steers the camera,
 * the countdown and finally the tally. Flips and air time are counted along the way by the base
 * class and handed over in `endLaunch()`. In the intro the figure moves but leaves the round's
 * managers alone.
 */
#include "game/round/player_ragdoll.h"

#include "engine/physics/body.h"
#include "engine/scene/schema.h"
#include "engine/ui/joystick.h"
#include "game/economy/player_data.h"
#include "game/round/fan_steering.h"
#include "game/round/player_body_part.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"
#include "game/round/score_tally.h"
#include "game/round/vehicle.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {

CRUMPLE_COMPONENT(PlayerMovement);

void PlayerMovement::describe(Schema<PlayerMovement>& schema) {
    schema.field("MagnetObj", &PlayerMovement::MagnetObj).required();
    schema.field("FanObj", &PlayerMovement::FanObj).required();
    schema.field("withVehicles", &PlayerMovement::withVehicles);
    schema.field("contactRg", &PlayerMovement::contactRg);
    schema.field("localEject", &PlayerMovement::localEject);
    schema.field("powerLocalEject", &PlayerMovement::powerLocalEject);
    schema.field("intro", &PlayerMovement::intro);
    schema.action("_ADDFORCE", &PlayerMovement::_ADDFORCE);
    schema.action("_takeDameALL", &PlayerMovement::_takeDameALL);
    schema.action("UseJoyStickByVideoAds", &PlayerMovement::UseJoyStickByVideoAds);
    schema.action("UseJoyStickByPickItem", &PlayerMovement::UseJoyStickByPickItem);
}

void PlayerMovement::_ADDFORCE(float ratioTemp) {
    ratio = ratioTemp;
    _AddForceAtPosition();
}

void PlayerMovement::_AddForceAtPosition() {
    checking = true;
    // The bodies must stop being kinematic before the push, since a kinematic body doesn't respond
    // to forces. The push itself waits for the end of the frame.
    setKinematic(false);
    startRoutine(pushAtEndOfFrame());
}

// A rider gets no push of its own here; it is freed and watched for rest like a figure on foot,
// with stiff inertia.
void PlayerMovement::StartWithVehicles() {
    checking = true;
    changeLimit = false;
    setKinematic(false);
    setInertia(kStiffInertia);
}

void PlayerMovement::_Eject(Vec2 direction) {
    setAllRgToJump();
    // The direction's length counts as well: a vector of length 2 ejects twice as hard as one of
    // length 1.
    rg2d->addForce(direction * (localEject ? powerLocalEject : BadLogic::powerEject));
}

void PlayerMovement::_takeDameALL() {
    // Each body in `rg2dchils` must carry a `CollisionControl`.
    for (const auto& body : rg2dchils) body->object().get<CollisionControl>()._TakeDame();
}

void PlayerMovement::UseMagnet() {
    // Keeps the equip sound from playing again while the magnet is already out.
    if (MagnetObj->activeSelf()) return;
    MagnetObj->setActive(true);
    playSound(&FXSound::MagnetEquip);
}

void PlayerMovement::UseJoyStick() {
    FanObj->setActive(true);
}

void PlayerMovement::UseJoyStickByVideoAds() {
    // This can also hide the fan: with no vane in stock, or in the intro, one that was showing
    // goes away.
    FanObj->setActive(DataManager::Instance->VaneBamboo > 0 && !intro);
}

void PlayerMovement::DisableVaneBamboo() {
    FanObj->setActive(false);
    FXSound::THIS().silence();
    playSound(&FXSound::DisableFan);
}

void PlayerMovement::onCreated() {
    Instance = this;
    Ragdoll::onCreated();
    // Stays null in the intro, which is why `update()` tests it before steering.
    if (!intro) movement = object().find<MovementScript>();
}

void PlayerMovement::update() {
    if (checking) followRest(watchRest());
    if (!withVehicles) loosenAtSpeed();
    countFlips();
    // Time under the fan does not count as air time, or hovering would earn score.
    countAirTime(!intro && !FanObj->activeSelf());
    if (movement && movement->enabled()) steerFan();
}

void PlayerMovement::steerFan() {
    const Vec2 axes = PlayerControlManager::Instance->_joystick->axes();
    movement->setHV(axes.x, axes.y);
}

void PlayerMovement::showCountdown(int digit) {
    if (intro) return;
    GUIManager::Instance->_Countdown(std::to_string(digit));
    playCountdownTick();
}

Routine PlayerMovement::pushAtEndOfFrame() {
    co_await endOfFrame();
    applyLaunchForce();
}

void PlayerMovement::followRest(RestWatch::State state) {
    using enum RestWatch::State;
    // While the figure is slowing, camera and countdown text stay as they are. Moving again takes
    // the countdown away, and `over` ends the launch.
    if (intro || state == slowing) return;
    PlayerControlManager::Instance->StatusCam(state == moving);
    if (state == moving) GUIManager::Instance->disable_txtCountdown();
    if (state == over) endLaunch();
}

void PlayerMovement::endLaunch() {
    // Nothing is tallied on this path, and `playing` is left as it was.
    if (!ScoreManager::Instance->checkScore()) return GUIManager::Instance->_reset();
    const Ref<VehiclesMovement> vehicle = PlayerControlManager::Instance->vehiclesMovement;
    // Vehicle breaks count for a rider whose vehicle is known; otherwise they are 0.
    const float vehicleBreaks = withVehicles && vehicle ? vehicle->CountBreakVehicles() : 0;
    ScoreManager::Instance->SetScoreALL(timerAir, static_cast<float>(countTimeBone), angleMove, vehicleBreaks);
    // The scores are handed over and `playing` is cleared before `OnEndGame()`, so the end panel
    // finds both settled.
    BadLogic::playing = false;
    GUIManager::Instance->OnEndGame();
    GUIManager::Instance->disable_txtCountdown();
}

}  // namespace crumple
