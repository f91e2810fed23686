#pragma once

#include "engine/animation/ease.h"
#include "engine/base/run_long.h"
#include "game/shared/charge_bar.h"
#include "game/shared/launch_marker.h"

namespace crumple {

class Animator;
class Button;
class CustomizeManager;
class FollowCamera;
class Image;
class Joystick;
class MissionManager;
class PlayerMovement;
class VehiclesMovement;

/// Whether the player has bought the vane that lets them fly in every round.
bool ownsPermanentVane();

/// Runs a round: spawns the figure at its pose, charges and launches it, moves the camera, and resets it all in place.
class PlayerControlManager final : public Component {
public:
    static void describe(Schema<PlayerControlManager>& schema);
    static inline Ref<PlayerControlManager> Instance;

    // Spawning and resetting.
    void StartGameNow();
    void StartGameCustom() { StartGameNow(); }
    void LoadGameShowPanel();
    void click_Reset();
    void NextPose() { changePose(+1); }
    void PrevPose() { changePose(-1); }
    /// Shows the current pose's marker and no other.
    void offDirection();

    // The launch.
    void OnStartPress();
    void OnFinishPress();
    /// Shows or hides the launch button.
    void ModeReivew(bool status);
    /// Puts away the controls of the flight.
    void _OnEndGame();
    void __OnClickEject();
    /// A part of the rider lies on the vehicle.
    void OutVehicle();

    // The fan.
    /// Locks the joystick unless the player has a vane.
    void RecheckVaneBamBoo();
    /// Puts away the eject button and the gauge under the end panel.
    void ReInitSomeThing();
    void ShowImgFillAmount();
    void DisActiveFill() { showFlightControls(false); }
    /// The next drag after this spends another vane, which is why the pause menu only covers the joystick.
    void ReActiveFill() { showFlightControls(true); }
    void ShowJoyTickBuyPanel();
    void HideJoyTickBuyPanel();
    void BuyJoyStick();

    // The camera.
    void StatusCam(bool status);
    void addTargetToCamera(Object& target);
    void addTargetToCameraCharacter(Object& target) { addTargetToCamera(target); }
    /// Lets go of the figure as the end panel opens.
    void ChangeCameranow();

    std::vector<PoseType> POSE;
    Ref<PlayerMovement> playerMovement;
    Ref<VehiclesMovement> vehiclesMovement;
    Ref<Object> curThisPlayer;  ///< What the camera follows.
    bool isVehicles = false;    ///< The next spawn is the selected vehicle.
    Ref<Joystick> _joystick;
    static inline RunLong<bool> StartFlying;  ///< A flight's gauge is running.

private:
    void onCreated() override;
    void start() override;
    void update() override;

    Routine firstSpawn();
    void spawn();
    void removeBody();
    void createNewPlayer(const PoseType& pose);
    void createWithVehicles();
    void changePose(int step);
    void showMenus();

    void resetFlight();
    void advanceFlight();
    void endFlight();
    void hideGauge();
    void showFlightControls(bool shown);
    void closeVaneOffer();

    void frameNewBody();
    Routine followAfterPause();
    Routine spawnZoom();
    Routine lockPoseButtons();
    void zoomCamera(float size, float duration, Ease ease);

    bool isCustomize = false;        ///< This is the editor's scene.
    Ref<CustomizeManager> _customm;  ///< Only there.
    Ref<Object> transPlay;           ///< Where a template is first put.
    int currentIndexPose = 0;
    std::vector<PoseTypeVehicles> VEHICLES;
    int indexPoseVehicles = 0;
    int isStart = 0;  ///< Spawns so far.
    Ref<DirectionAddForce> curDirection;
    Ref<Object> GetGameObj;  ///< The markers of the map's prop spots.

    ChargeBar charge;
    float durationClick = 1;  ///< Seconds from an empty bar to a full one.
    Ref<Image> progressBar;
    Ref<Object> progressBarFrame;
    Ref<Object> btnPlay;
    Ref<Object> btnView;
    Ref<Object> PlusBtn;
    Ref<Button> NextPoseBtn;
    Ref<Button> PrevPoseBtn;
    Ref<Animator> StartAnimator;
    Ref<Animator> StartLoading;
    Ref<Animator> Booster;
    Ref<MissionManager> _missionmanager;

    Ref<Object> JoyStickObj;
    Ref<Object> JoyStickLock;
    Ref<Object> FillAmount;  ///< The gauge of a flight.
    Ref<Image> FillAmountIMG;
    float timerFlying = 0;
    Ref<Object> BuyStickObj;  ///< The button of the permanent vane's offer.
    Ref<Animator> JoyStickAnimator;
    Ref<Animator> NotiAnimator;

    Ref<FollowCamera> followCamera;
    Ref<Task> cameraMove;
    Ref<Task> poseLock;
    float TargetFOV = 40;
    float Duration = 0.35f;   ///< Of the zoom at the launch.
    float ZoomAmount = 1.5f;  ///< How far the camera pulls back at the launch.
    float ZoomValue = 0.3f;   ///< How far it dips in at a spawn.
    Ease EaseType{};
};

}  // namespace crumple
