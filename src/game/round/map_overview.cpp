/*
 * Shows the map from afar before a round and brings the camera back. start aims the cinematic
 * camera at the first child of the spot holder, which StartZoomOut needs in place before it plays.
 * The two routines mirror each other: each swaps the menus, the review mode and the prop spots
 * around a one-second wait. With isCustomize set, the aiming and the button switching are skipped.
 */
#include "game/round/map_overview.h"

#include "engine/animation/animator.h"
#include "engine/camera/cinematics.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hazards/props/prop_spots.h"
#include "game/round/round_controller.h"
#include "game/shared/tags.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"

namespace crumple {
namespace {

constexpr float kFlightSeconds = 1;
constexpr float kSecondsBeforeRetry = 1;
constexpr float kFallbackZoom = 0.1f;

}  // namespace

CRUMPLE_COMPONENT(CameraEffectBeforeGame);
CRUMPLE_COMPONENT(BtnDoneEvents);

void CameraEffectBeforeGame::describe(Schema<CameraEffectBeforeGame>& schema) {
    using Self = CameraEffectBeforeGame;
    schema.field("isCustomize", &Self::isCustomize);
    schema.field("Cinematics", &Self::Cinematics).required();
    schema.field("btnZoomOut", &Self::btnZoomOut).required();
    schema.field("ZoomTxt", &Self::ZoomTxt).required();
    schema.field("btnJoyStick", &Self::btnJoyStick).required();
    schema.field("btnDone", &Self::btnDone).required();
    schema.field("StartAnimator", &Self::StartAnimator).required().check(hasTriggers({"mainon", "mainoff"}));
    schema.field("BoosterAnimator", &Self::BoosterAnimator).required().check(hasTriggers({"BoosterOn", "BoosterOff"}));
    schema.field("DoneAnimator", &Self::DoneAnimator).required().check(hasTriggers({"done"}));
    schema.action("StartZoomOut", &Self::StartZoomOut);
    schema.action("StartZoomIn", &Self::StartZoomIn);
    schema.action("ReshowbtnZoomOut", &Self::ReshowbtnZoomOut);
}

Routine CameraEffectBeforeGame::StartZoomOut() {
    Cinematics->play();
    // StartZoomIn doesn't clear this, so after the flight back ReshowbtnZoomOut hides btnZoomOut
    // and may show btnJoyStick instead.
    isZoom = true;
    playClick(kClickPanel);
    StartAnimator->setTrigger("mainoff");
    BoosterAnimator->setTrigger("BoosterOff");
    PlayerControlManager::Instance->ModeReivew(false);
    // Waits as long as the camera takes to ease in, so the spots and the done button appear once
    // it has arrived.
    co_await realSeconds(kFlightSeconds);
    if (auto* spots = PropsPositionManager::find()) spots->ActiveObjectNow();
    btnDone->object().setActive(true);
    DoneAnimator->setTrigger("done");
}

Routine CameraEffectBeforeGame::StartZoomIn() {
    Cinematics->stop();
    playClick(kClickPanel);
    btnDone->object().setActive(false);
    // The spots go before the wait, so they are not on show during the flight back.
    if (auto* spots = PropsPositionManager::find()) spots->DestroyPropPos();
    co_await realSeconds(kFlightSeconds);
    ReshowbtnZoomOut();
    StartAnimator->setTrigger("mainon");
    BoosterAnimator->setTrigger("BoosterOn");
    PlayerControlManager::Instance->ModeReivew(true);
}

void CameraEffectBeforeGame::ReshowbtnZoomOut() {
    if (isCustomize) return;
    btnZoomOut->object().setActive(!isZoom);
    // The two buttons exclude each other, and an owner of the permanent vane gets neither after
    // zooming.
    btnJoyStick->object().setActive(isZoom && !ownsPermanentVane());
}

void CameraEffectBeforeGame::onCreated() {
    // Runs in customize mode as well, unlike the setup in start.
    btnDone->object().setActive(false);
}

void CameraEffectBeforeGame::start() {
    if (isCustomize) return;
    // The holder may be missing or still empty at this point; aimLater then tries once more after
    // a second, with a fixed zoom and no further retry.
    if (!aimAtMap(ZoomValue, Ease::out)) startRoutine(aimLater());
    ReshowbtnZoomOut();
    ZoomTxt->text = tr(PropsPositionManager::HaveProps ? "PropsBtn" : "View");
}

bool CameraEffectBeforeGame::aimAtMap(float zoom, Ease ease) {
    const Object* holder = findByTag(kSpotHolderTag);
    // The child count is checked because child(0) below needs at least one.
    if (!holder || holder->childCount() == 0) return false;
    Cinematics->addTarget({.object = holder->child(0), .easeInSeconds = kFlightSeconds, .zoom = zoom, .ease = ease});
    return true;
}

Routine CameraEffectBeforeGame::aimLater() {
    co_await realSeconds(kSecondsBeforeRetry);
    aimAtMap(kFallbackZoom, Ease::inOut);
}

void BtnDoneEvents::describe(Schema<BtnDoneEvents>& schema) {
    schema.action("APlaySound", &BtnDoneEvents::APlaySound);
}

void BtnDoneEvents::APlaySound() {
    playClick(kClickPopup);
}

}  // namespace crumple
