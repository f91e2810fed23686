/*
 * Takes the local player from scene load to launch. start builds the figure and perhaps the map,
 * publishes kLoaded and leaves awaitPlayers to hold the curtain until everyone has loaded. After
 * that a press charges the bar, update advances it, and the release turns the charge into the
 * figure's push. createNewPlayer sets playerMovement, on which the launch and the master's placing
 * depend, so it has to run first.
 */
#include "game/pvp/match_controller.h"

#include "engine/animation/animator.h"
#include "engine/camera/follow_camera.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "game/pvp/match_gui.h"
#include "game/pvp/match_ragdoll.h"
#include "game/pvp/match_stake.h"
#include "game/pvp/match_state.h"
#include "game/pvp/match_title.h"
#include "game/shared/round_state.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/multiplayer/multiplayer.h"
#include "services/multiplayer/network_view.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeCameraButtons = 1;

// The master starts behind the other player, and is pushed a little harder for it.
constexpr Vec2 kMastersMarker{-9.1f, 7.51f};
// A marker power of 1000 becomes 1050.
constexpr float kMastersPower = 1.05f;

}  // namespace

CRUMPLE_COMPONENT(PlayerControlManagerPVP);

void PlayerControlManagerPVP::describe(Schema<PlayerControlManagerPVP>& schema) {
    using Self = PlayerControlManagerPVP;
    schema.field("POSE", &Self::POSE).atLeast(1);
    schema.field("Maps", &Self::Maps).atLeast(1);
    schema.field("transPlay", &Self::transPlay).required();
    schema.field("transPlay1", &Self::transPlay1).required();
    schema.field("LoadingStart", &Self::LoadingStart).required().check(hasTriggers({"On"}));
    schema.field("FadignBlack", &Self::FadignBlack).required().check(hasTriggers({"start"}));
    schema.field("_showWinLose", &Self::_showWinLose).required();
    schema.action("BackToLobby", &Self::BackToLobby);

    schema.field("durationClick", &Self::durationClick).positive();
    schema.field("progressBar", &Self::progressBar).required();
    schema.field("progressBarFrame", &Self::progressBarFrame).required();
    schema.field("btnPlay", &Self::btnPlay).required();
    schema.action("OnStartPress", &Self::OnStartPress);
    schema.action("OnFinishPress", &Self::OnFinishPress);
    schema.action("ModeReivew", &Self::ModeReivew);

    schema.field("followCamera", &Self::followCamera).required();
    schema.field("CameraView", &Self::CameraView).required();
    schema.field("EaseType", &Self::EaseType).required();
    schema.action("OnClickTargetMine", &Self::OnClickTargetMine);
    schema.action("OnClickReTargetAll", &Self::OnClickReTargetAll);
    schema.action("ShowCameraBtn", &Self::ShowCameraBtn);
}

void PlayerControlManagerPVP::OnStartPress() {
    // Play counts from the press, not from the release, and body parts score only while this is
    // set.
    BadLogic::playing = true;
    GUIManagerPVP::Instance->_PanelUIGPLStatus(false);
    charge.press();
}

void PlayerControlManagerPVP::OnFinishPress() {
    // A release without a press under way is ignored, so one press cannot launch the figure twice.
    if (!charge.pressing()) return;
    playSound(&FXSound::WooHoo);
    progressBarFrame->setActive(false);
    // Takes the launch button away, so no second charge can be started with it.
    ModeReivew(false);
    playerMovement->_ADDFORCE(charge.release());
    playerMovement->directionI->fadeArrow();
    followCamera->dollyZoom(TargetFOV, Duration, EaseType);
    followCamera->zoom(ZoomAmount, Duration, EaseType);
    multiplayer().setProperty(property::kStatus, tr("PLAYING"));
}

void PlayerControlManagerPVP::OnClickTargetMine() {
    playClick();
    // With no opponent there is only the click.
    if (PlayerMovementPVP* other = opponent()) other->RemoveCameraTarget();
}

void PlayerControlManagerPVP::OnClickReTargetAll() {
    playClick();
    if (PlayerMovementPVP* other = opponent()) other->ReAddCameraTarget();
}

void PlayerControlManagerPVP::BackToLobby() {
    _showWinLose->settleOnLeaving();
    // Loads no scene itself: the disconnected handler set up in watchRoom leads back to the lobby.
    multiplayer().disconnect();
}

void PlayerControlManagerPVP::onCreated() {
    Instance = this;
    HideCameraBtn();
    physics().ignoreLayers(Layer{}, Layer{}, false);
    // Written before anything has happened, so this outcome is what remains if the match stops
    // without another being stored.
    preferences().setString(matchKey::kOutcome, outcome::kBroken);
}

void PlayerControlManagerPVP::start() {
    // If the other player left while the scene was loading, no stake is opened.
    if (multiplayer().players().size() == kPlayersInMatch) MatchStake::open();
    watchRoom();
    createNewPlayer(POSE.front());
    createMap();
    // Comes after the figure and the map, because the others take it as the sign that this side is
    // set up.
    multiplayer().setProperty(property::kLoaded, true);
    // A placeholder word, which decideWinner replaces with the winner's nickname.
    preferences().setString(matchKey::kWinner, "null");
    startRoutine(awaitPlayers());
    callLater("ShowCameraBtn", kSecondsBeforeCameraButtons);
}

void PlayerControlManagerPVP::update() {
    charge.advance(gameTime().delta(), durationClick);
    progressBar->fill = charge.fill();
}

void PlayerControlManagerPVP::createNewPlayer(const PoseTypePVP& pose) {
    // Compares addresses, so pose must be an element of POSE itself. A copy would match none and
    // switch every marker off.
    for (const PoseTypePVP& each : POSE) each.directionAddForce->object().setActive(&each == &pose);
    Object& figure =
        multiplayer().spawn(pose.playerPref, transPlay->position(), pose.playerPref.prototype().localRotation());
    // Everyone is first put at the marker's own start. The master is moved later, by
    // takeMastersPlace.
    figure.setPosition(pose.directionAddForce->PosStart->position());
    playerMovement = figure.get<PlayerMovementPVP>();
    playerMovement->directionI = pose.directionAddForce;
    playerMovement->power = pose.directionAddForce->power;
}

void PlayerControlManagerPVP::createMap() {
    // Called from start and again after the wait. The search for a room object keeps the second
    // call from adding another map.
    if (multiplayer().isMaster() && std::ranges::none_of(findComponents<NetworkView>(), &NetworkView::isRoomObject))
        multiplayer().spawnRoomObject(chance().pick(Maps));
}

Routine PlayerControlManagerPVP::awaitPlayers() {
    co_await until([] { return multiplayer().allPlayers(property::kLoaded); });
    // The first master may have left before making one.
    createMap();
    // Asked only after the wait, since the role may have passed on by then.
    if (multiplayer().isMaster()) takeMastersPlace();
    multiplayer().setProperty(property::kStatus, tr("READY"));
    LoadingStart->setTrigger("On");
    FadignBlack->setTrigger("start");
}

void PlayerControlManagerPVP::takeMastersPlace() {
    DirectionAddForce& marker = *playerMovement->directionI;
    playerMovement->object().setPosition(transPlay1->position());
    marker.object().setPosition(kMastersMarker);
    // Worked out from the marker's power and not the figure's, so doing it twice would not add up.
    playerMovement->power = marker.power * kMastersPower;
}

PlayerMovementPVP* PlayerControlManagerPVP::opponent() const {
    PlayerMovementPVP* last = PlayerMovementPVP::Instance.get();
    // The last figure may be missing, destroyed or the own one. All of these give null, which
    // callers must handle.
    return last && !last->destroyed() && !last->isMine() ? last : nullptr;
}

}  // namespace crumple
