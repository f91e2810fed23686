#pragma once

#include "engine/animation/ease.h"
#include "game/shared/charge_bar.h"
#include "game/shared/launch_marker.h"

namespace crumple {

class Animator;
class FollowCamera;
class Image;
class PlayerMovementPVP;
class PlayerShowWinLose;

using PoseTypePVP = PoseType;

/// Runs the local player's side of a match: the figure and the map, the wait for the other player, the launch, and the
/// end, whether both come to rest or one leaves.
class PlayerControlManagerPVP final : public Component {
public:
    static void describe(Schema<PlayerControlManagerPVP>& schema);
    static inline Ref<PlayerControlManagerPVP> Instance;

    void OnStartPress();
    void OnFinishPress();
    /// Shows or hides the launch button.
    void ModeReivew(bool status) { btnPlay->setActive(status); }

    void OnClickTargetMine();
    void OnClickReTargetAll();
    void ShowCameraBtn() { CameraView->setActive(true); }
    void HideCameraBtn() { CameraView->setActive(false); }

    void BackToLobby();

    Ref<PlayerMovementPVP> playerMovement;  ///< The own figure.
    Ref<FollowCamera> followCamera;

private:
    void onCreated() override;
    void start() override;
    void update() override;

    void createNewPlayer(const PoseTypePVP& pose);
    void createMap();
    Routine awaitPlayers();
    void takeMastersPlace();
    /// Null once its owner has left.
    PlayerMovementPVP* opponent() const;

    // The end: match_controller_end.cpp.
    void watchRoom();
    void checkEnd();
    Routine decideWinner();
    /// The copy through which the finish and the result are asked for.
    PlayerMovementPVP& trackedRagdoll() const;

    std::vector<PoseTypePVP> POSE;  ///< Only the first is used.
    std::vector<Template> Maps;
    Ref<Object> transPlay;   ///< Where a figure is first put.
    Ref<Object> transPlay1;  ///< Where the master's then goes.

    ChargeBar charge;
    float durationClick = 1;  ///< Seconds from an empty bar to a full one.
    Ref<Image> progressBar;
    Ref<Object> progressBarFrame;
    Ref<Object> btnPlay;
    Ref<Object> CameraView;  ///< The buttons that choose whom the camera follows.
    Ref<Animator> LoadingStart;
    Ref<Animator> FadignBlack;
    Ref<PlayerShowWinLose> _showWinLose;

    float TargetFOV = 40;
    float Duration = 0.35f;   ///< Of the zoom at the launch.
    float ZoomAmount = 1.5f;  ///< How far the camera pulls back at the launch.
    Ease EaseType{};

    bool endChecked_ = false;
    Ref<Task> winnerTimer_;
};

}  // namespace crumple
