#include "engine/animation/animator.h"
#include "engine/camera/follow_camera.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/economy/player_data.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/round_gui.h"
#include "game/round/score_tally.h"
#include "game/round/slow_motion.h"
#include "game/shared/round_camera.h"
#include "game/shared/round_state.h"
#include "game/shell/music_player.h"
#include "game/shell/sound_bank.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeFirstSpawn = 1;

}  // namespace

void PlayerControlManager::StartGameNow() {
    startRoutine(firstSpawn());
}

void PlayerControlManager::LoadGameShowPanel() {
    followCamera->zoomTo(kRestingCameraSize, 0, EaseType);
    gameTime().setScaleAndStep(1);
    offDirection();
    StartAnimator->rebind();
    StartAnimator->setTrigger("mainon");
}

void PlayerControlManager::click_Reset() {
    gameTime().setScaleAndStep(1);
    SlowMotionManager::Instance->cancel();
    Music::THIS().musicAudioSource->stop();
    BadLogic::playing = false;
    ScoreManager::Instance->beginRound();
    followCamera->setEnabled(true);
    progressBarFrame->setActive(true);
    btnPlay->setActive(true);
    spawn();
}

void PlayerControlManager::offDirection() {
    for (int i = 0; i < std::ssize(POSE); ++i) POSE[i].directionAddForce->object().setActive(i == currentIndexPose);
}

Routine PlayerControlManager::firstSpawn() {
    co_await seconds(kSecondsBeforeFirstSpawn);
    if (!curThisPlayer) spawn();
    StartLoading->setTrigger("On");
}

void PlayerControlManager::spawn() {
    removeBody();
    charge = {};
    progressBar->fill = 0;
    GUIManager::Instance->_PanelUIGPLStatus(true);
    createNewPlayer(POSE[currentIndexPose]);
    frameNewBody();
    ++isStart;
}

void PlayerControlManager::removeBody() {
    followCamera->removeAllTargets();
    if (playerMovement) playerMovement->object().destroy();
    playerMovement = nullptr;
}

void PlayerControlManager::createNewPlayer(const PoseType& pose) {
    if (!isCustomize || BadLogic::isPlayCustomize) offDirection();
    curDirection = pose.directionAddForce;
    curDirection->showArrow();
    curThisPlayer = instantiate(pose.playerPref, {.position = transPlay->position()});
    playerMovement = curThisPlayer->get<PlayerMovement>();
    curThisPlayer->setPosition(curDirection->PosStart->position());
    playerMovement->directionI = curDirection;
    playerMovement->power = curDirection->power;
}

void PlayerControlManager::changePose(int step) {
    playSound(&FXSound::ChoosePose);
    currentIndexPose = cycled(currentIndexPose, step, std::ssize(POSE));
    spawn();
    offDirection();
    if (DataManager::Instance->Magnet > 0) playerMovement->UseMagnet();
}

}  // namespace crumple
