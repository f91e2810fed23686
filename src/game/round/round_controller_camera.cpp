/*
 * Aims and zooms the camera through the life of a body. A spawn passes through frameNewBody, which
 * chooses between a quiet delayed follow and a quick dip, and keeps the running choice in
 * cameraMove so that the launch can stop it. The pose buttons are locked by a separate task, so
 * stopping the camera move does not leave them disabled.
 */
#include "engine/camera/follow_camera.h"
#include "engine/ui/button.h"
#include "game/round/round_controller.h"
#include "game/round/vehicle.h"
#include "game/shared/round_camera.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeFirstFollow = 0.5f;
constexpr float kDipInSeconds = 0.3f;
constexpr float kDipOutSeconds = 0.2f;
constexpr float kPoseLockSeconds = 0.5f;

}  // namespace

void PlayerControlManager::StatusCam(bool status) {
    followCamera->setEnabled(status);
}

void PlayerControlManager::addTargetToCamera(Object& target) {
    followCamera->removeAllTargets();
    followCamera->addTarget(target);
}

void PlayerControlManager::ChangeCameranow() {
    // With a vehicle in play the vehicle decides how the camera changes; otherwise the camera is
    // simply left without a target.
    if (vehiclesMovement) return vehiclesMovement->ChangeCameraNow();
    followCamera->removeAllTargets();
}

void PlayerControlManager::frameNewBody() {
    followCamera->zoomTo(kRestingCameraSize, 0, EaseType);
    // spawn raises isStart after this call, so the very first figure still sees 0 and gets the
    // pause. Later spawns and vehicles get the dip.
    restartRoutine(cameraMove, isStart == 0 && !isVehicles ? followAfterPause() : spawnZoom());
}

Routine PlayerControlManager::followAfterPause() {
    co_await seconds(kSecondsBeforeFirstFollow);
    // removeBody cleared the targets, so the camera follows nothing until this point.
    addTargetToCamera(*curThisPlayer);
}

Routine PlayerControlManager::spawnZoom() {
    addTargetToCamera(*curThisPlayer);
    restartRoutine(poseLock, lockPoseButtons());
    // With the default ZoomValue the size drops 0.3 below rest in 0.3 seconds and returns in 0.2.
    // The whole dip takes 0.5 seconds, as long as the pose buttons stay locked.
    zoomCamera(kRestingCameraSize - ZoomValue, kDipInSeconds, Ease::inOut);
    co_await seconds(kDipInSeconds);
    zoomCamera(kRestingCameraSize, kDipOutSeconds, Ease::inOut);
}

Routine PlayerControlManager::lockPoseButtons() {
    NextPoseBtn->interactable = PrevPoseBtn->interactable = false;
    co_await seconds(kPoseLockSeconds);
    NextPoseBtn->interactable = PrevPoseBtn->interactable = true;
}

void PlayerControlManager::zoomCamera(float size, float duration, Ease ease) {
    followCamera->dollyZoom(TargetFOV, duration, ease);
    followCamera->zoomTo(size, duration, ease);
}

}  // namespace crumple
