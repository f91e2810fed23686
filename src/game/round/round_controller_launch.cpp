/*
 * Takes a round from the press of the launch button into flight. OnStartPress marks the round as
 * playing and starts the charge, update fills the bar while the button is held, and OnFinishPress
 * turns the charge into a ratio for the figure or the vehicle. Whether vehiclesMovement is set
 * decides which of the two receives each command.
 */
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/economy/player_data.h"
#include "game/round/mission_banner.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"
#include "game/round/vehicle.h"
#include "game/shared/round_camera.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"

namespace crumple {

void PlayerControlManager::OnStartPress() {
    // There is no body until the first spawn, and a second press during a round must not charge
    // again or use up another magnet.
    if (!curThisPlayer || BadLogic::playing) return;
    BadLogic::playing = true;
    if (GetGameObj) GetGameObj->setActive(false);
    GUIManager::Instance->_PanelUIGPLStatus(false);
    BuyStickObj->setActive(false);
    PlusBtn->setActive(false);
    btnView->setActive(false);
    Booster->setTrigger("BoosterOff");
    charge.press();
    if (DataManager::Instance->Magnet > 0) DataManager::Instance->RemoveMagnet(1);
}

void PlayerControlManager::OnFinishPress() {
    // A release counts just when its press was accepted; one that OnStartPress turned away ends
    // here.
    if (!charge.pressing()) return;
    playSound(&FXSound::WooHoo);
    const float ratio = charge.release();
    progressBarFrame->setActive(false);
    btnPlay->setActive(false);
    JoyStickObj->setActive(true);
    if (vehiclesMovement) {
        vehiclesMovement->_MoveVehicles(ratio);
    } else {
        playerMovement->_ADDFORCE(ratio);
        // Belongs to the figure's branch because createWithVehicles sets no curDirection.
        curDirection->fadeArrow();
    }
    _missionmanager->makeWayForLaunch();

    // A launch soon after a spawn can interrupt the dip or the first pause. Left running, the
    // routine would zoom back to rest over the launch zoom. Since the pause may not have added its
    // target yet, the body is added again below.
    if (cameraMove) cameraMove->stop();
    addTargetToCamera(*curThisPlayer);
    zoomCamera(kRestingCameraSize + ZoomAmount, Duration, EaseType);
}

void PlayerControlManager::ModeReivew(bool status) {
    btnPlay->setActive(status);
}

void PlayerControlManager::_OnEndGame() {
    progressBarFrame->setActive(false);
    JoyStickObj->setActive(false);
    FillAmount->setActive(false);
}

void PlayerControlManager::__OnClickEject() {
    if (vehiclesMovement) vehiclesMovement->_Eject();
    GUIManager::Instance->hideButtonEject();
}

void PlayerControlManager::OutVehicle() {
    if (vehiclesMovement) vehiclesMovement->OutVehicle();
}

void PlayerControlManager::update() {
    // Advancing before reading the fill makes the bar show this frame's charge.
    charge.advance(gameTime().delta(), durationClick);
    progressBar->fill = charge.fill();
    if (StartFlying) advanceFlight();
}

}  // namespace crumple
