/*
 * Binds the round controller to scene data and brings it to its first spawn. The schema names the
 * fields a scene fills in and the actions it can trigger, and its checks carry the guarantees that
 * let the other methods use references, list entries and animator triggers without testing them.
 * On creation the controller clears flight state and claims the shared instance. On start it looks
 * up the helper for its kind of scene, then schedules the first body through StartGameNow.
 */
#include "game/round/round_controller.h"

#include "engine/animation/animator.h"
#include "engine/camera/follow_camera.h"
#include "engine/camera/speed_zoom.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "game/economy/player_data.h"
#include "game/editor/map_saver.h"
#include "game/round/mission_banner.h"
#include "game/round/vehicle_choice.h"

namespace crumple {

CRUMPLE_COMPONENT(PlayerControlManager);

void PlayerControlManager::describe(Schema<PlayerControlManager>& schema) {
    using Self = PlayerControlManager;
    schema.field("isCustomize", &Self::isCustomize);
    // At least one pose is needed because currentIndexPose starts at 0 and spawn indexes the list
    // without a bounds check. VEHICLES is indexed just as directly, by selectedVehicle.
    schema.field("POSE", &Self::POSE).atLeast(1);
    schema.field("VEHICLES", &Self::VEHICLES).atLeast(1);
    schema.field("transPlay", &Self::transPlay).required();
    // The names must match the strings passed to setTrigger: showMenus fires mainon, and
    // ShowJoyTickBuyPanel fires mainoff.
    schema.field("StartAnimator", &Self::StartAnimator).required().check(hasTriggers({"mainon", "mainoff"}));
    schema.field("StartLoading", &Self::StartLoading).required().check(hasTriggers({"On"}));
    schema.field("Booster", &Self::Booster).required().check(hasTriggers({"BoosterOn", "BoosterOff"}));
    schema.field("_missionmanager", &Self::_missionmanager).required();
    schema.field("NextPoseBtn", &Self::NextPoseBtn).required();
    schema.field("PrevPoseBtn", &Self::PrevPoseBtn).required();
    schema.action("StartGameNow", &Self::StartGameNow);
    schema.action("StartGameCustom", &Self::StartGameCustom);
    schema.action("click_Reset", &Self::click_Reset);
    schema.action("NextPose", &Self::NextPose);
    schema.action("PrevPose", &Self::PrevPose);

    // This is the time a full charge takes, passed to the charge bar in each update, so zero or a
    // negative number would have no meaning.
    schema.field("durationClick", &Self::durationClick).positive();
    schema.field("progressBar", &Self::progressBar).required();
    schema.field("progressBarFrame", &Self::progressBarFrame).required();
    schema.field("btnPlay", &Self::btnPlay).required();
    schema.field("btnView", &Self::btnView).required();
    schema.field("PlusBtn", &Self::PlusBtn).required();
    schema.action("OnStartPress", &Self::OnStartPress);
    schema.action("OnFinishPress", &Self::OnFinishPress);
    schema.action("__OnClickEject", &Self::__OnClickEject);

    schema.field("_joystick", &Self::_joystick).required();
    schema.field("JoyStickObj", &Self::JoyStickObj).required();
    schema.field("JoyStickLock", &Self::JoyStickLock).required();
    schema.field("FillAmount", &Self::FillAmount).required();
    schema.field("FillAmountIMG", &Self::FillAmountIMG).required();
    schema.field("BuyStickObj", &Self::BuyStickObj).required();
    schema.field("JoyStickAnimator", &Self::JoyStickAnimator)
        .required()
        .check(hasTriggers({"JoystickOn", "JoystickOff"}));
    schema.field("NotiAnimator", &Self::NotiAnimator)
        .required()
        .check(hasTriggers({"NotiShow"}))
        .check(hasStates({"NotificationShow"}));
    schema.action("DisActiveFill", &Self::DisActiveFill);
    schema.action("ReActiveFill", &Self::ReActiveFill);
    schema.action("ShowJoyTickBuyPanel", &Self::ShowJoyTickBuyPanel);
    schema.action("HideJoyTickBuyPanel", &Self::HideJoyTickBuyPanel);
    schema.action("BuyJoyStick", &Self::BuyJoyStick);

    schema.field("followCamera", &Self::followCamera).required();
    schema.field("TargetFOV", &Self::TargetFOV);
    schema.field("Duration", &Self::Duration);
    schema.field("ZoomAmount", &Self::ZoomAmount);
    schema.field("ZoomValue", &Self::ZoomValue);
    schema.field("EaseType", &Self::EaseType).required();
    schema.action("StatusCam", &Self::StatusCam);
}

void PlayerControlManager::onCreated() {
    if (auto* speedZoom = followCamera->object().find<SpeedZoom>()) speedZoom->setEnabled(false);
    // StartFlying is static, so a flight left over from an earlier controller has to be cleared
    // before update can advance it. This also reads DataManager::Instance unless the permanent
    // vane is owned.
    resetFlight();
    physics().ignoreLayers(Layer{}, Layer{}, false);
    // The first controller keeps the slot while its reference is set; a later one does not replace
    // it.
    if (!Instance) Instance = this;
}

void PlayerControlManager::start() {
    // Just one of the two lookups runs. click_Reset uses _customm when a custom map is played,
    // while OnStartPress tests GetGameObj first because it stays unset in the editor's scene.
    if (isCustomize) {
        DataManager::Instance->AddCountCustom(1);
        _customm = findComponent<CustomizeManager>();
    } else {
        GetGameObj = findByName("ObjectParentObj");
    }
    StartGameNow();
}

}  // namespace crumple
