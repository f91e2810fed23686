/*
 * Puts a body on the map and replaces it on a reset or a change of pose. Each path ends in spawn,
 * which removes the old body, empties the charge bar, creates a figure or a vehicle as isVehicles
 * says, frames it with the camera and restarts the traps. The chosen pose indexes outlive the
 * body, so a reset brings back the same choice. The references playerMovement and vehiclesMovement
 * are never both set after a spawn, and the launch code relies on that to tell the two apart.
 */
#include "engine/animation/animator.h"
#include "engine/camera/follow_camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/economy/player_data.h"
#include "game/editor/map_saver.h"
#include "game/hazards/traps/trap.h"
#include "game/round/mission_banner.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"
#include "game/round/score_tally.h"
#include "game/round/slow_motion.h"
#include "game/round/vehicle.h"
#include "game/round/vehicle_choice.h"
#include "game/shared/round_camera.h"
#include "game/shared/round_state.h"
#include "game/shell/music_player.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

// Besides the delay, this lets start run before GUIManager::Instance is set, since spawn first
// uses it after the wait.
constexpr float kSecondsBeforeFirstSpawn = 1;

}  // namespace

void PlayerControlManager::StartGameNow() {
    startRoutine(firstSpawn());
}

void PlayerControlManager::LoadGameShowPanel() {
    followCamera->zoomTo(kRestingCameraSize, 0, EaseType);
    gameTime().setScaleAndStep(1);
    offDirection();
    showMenus();
    ScoreManager::Instance->loadBestScore();
}

void PlayerControlManager::showMenus() {
    // Rebinding puts the animator back to its initial state, so the trigger plays from there
    // whatever was showing before.
    StartAnimator->rebind();
    StartAnimator->setTrigger("mainon");
    Booster->rebind();
    Booster->setTrigger("BoosterOn");
}

void PlayerControlManager::click_Reset() {
    gameTime().setScaleAndStep(1);
    SlowMotionManager::Instance->cancel();
    Music::THIS().musicAudioSource->stop();
    BadLogic::playing = false;
    ScoreManager::Instance->beginRound();
    resetFlight();
    GUIManager::Instance->hideButtonEject();
    followCamera->setEnabled(true);
    progressBarFrame->setActive(true);
    btnPlay->setActive(true);
    PlusBtn->setActive(true);
    _missionmanager->ShowMission();
    spawn();
    // Comes after spawn, so the new body already exists when the custom map is loaded. _customm is
    // set just in the editor's scene, so isPlayCustomize must not be true elsewhere.
    if (BadLogic::isPlayCustomize) _customm->LoadGG();
}

void PlayerControlManager::offDirection() {
    for (int i = 0; i < std::ssize(POSE); ++i)
        POSE[i].directionAddForce->object().setActive(!isVehicles && i == currentIndexPose);
}

Routine PlayerControlManager::firstSpawn() {
    co_await seconds(kSecondsBeforeFirstSpawn);
    // A reset or a pose change during the wait may already have made a body, and a second spawn
    // would replace it.
    if (!curThisPlayer) spawn();
    StartLoading->setTrigger("On");
}

void PlayerControlManager::spawn() {
    removeBody();
    charge = {};
    progressBar->fill = 0;
    GUIManager::Instance->_PanelUIGPLStatus(true);
    if (isVehicles) {
        createWithVehicles();
    } else {
        createNewPlayer(POSE[currentIndexPose]);
    }
    frameNewBody();
    Trap::restartAll();
    ++isStart;
}

void PlayerControlManager::removeBody() {
    // The camera lets go before the body it follows is destroyed. curThisPlayer is not cleared
    // here because both create methods assign it anew.
    followCamera->removeAllTargets();
    if (playerMovement) playerMovement->object().destroy();
    playerMovement = nullptr;
    if (vehiclesMovement) vehiclesMovement->RemoveOb();
    vehiclesMovement = nullptr;
}

void PlayerControlManager::createNewPlayer(const PoseType& pose) {
    // While a map is being edited and not played, the markers are left as they are.
    if (!isCustomize || BadLogic::isPlayCustomize) offDirection();
    curDirection = pose.directionAddForce;
    curDirection->showArrow();
    curThisPlayer = instantiate(pose.playerPref, {.position = transPlay->position()});
    playerMovement = curThisPlayer->get<PlayerMovement>();
    // The figure is made at transPlay and then moved to the marker's start, before it is given the
    // direction and power for its launch.
    curThisPlayer->setPosition(curDirection->PosStart->position());
    playerMovement->directionI = curDirection;
    playerMovement->power = curDirection->power;
}

void PlayerControlManager::createWithVehicles() {
    offDirection();
    const std::vector<Template>& poses = VEHICLES[selectedVehicle()].vehiclesPref;
    // The index may come from another vehicle with more poses: 3 is valid for a list of four but
    // not for a list of two. It is fitted to this list before use.
    indexPoseVehicles = indexWithin(poses, indexPoseVehicles);
    vehiclesMovement = instantiate(poses[indexPoseVehicles]).get<VehiclesMovement>();
    // The camera follows the rider, not the vehicle.
    curThisPlayer = vehiclesMovement->playerMovenent->object();
}

void PlayerControlManager::changePose(int step) {
    playSound(&FXSound::ChoosePose);
    if (isVehicles) {
        followCamera->setEnabled(true);
        indexPoseVehicles = cycled(indexPoseVehicles, step, std::ssize(VEHICLES[selectedVehicle()].vehiclesPref));
    } else {
        // spawn uses the result as an index unchecked, so it has to stay between 0 and one less
        // than the number of poses.
        currentIndexPose = cycled(currentIndexPose, step, std::ssize(POSE));
    }
    spawn();
    offDirection();
    // Must follow spawn, which replaces playerMovement and leaves it null for a vehicle. The
    // magnet is put to use here but not taken from the stock; OnStartPress does that.
    if (playerMovement && DataManager::Instance->Magnet > 0) playerMovement->UseMagnet();
}

}  // namespace crumple
