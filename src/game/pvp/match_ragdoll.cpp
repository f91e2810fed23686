/*
 * Carries a player's figure from launch to result, with one copy of each figure on each machine.
 * The launch is sent to the copies of a figure, but force, flip and air counting, scoring and
 * results belong to the copy whose view is its own. When that copy rests it publishes that it has
 * ended. The finish then stores the tally through `ScoreManagerPVP` and publishes it, and the
 * result compares the published totals, so it can name a winner only after the finish has run for
 * each player.
 */
#include "game/pvp/match_ragdoll.h"
#include "game/shared/tags.h"

#include "engine/camera/follow_camera.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/schema.h"
#include "game/pvp/match_controller.h"
#include "game/pvp/match_gui.h"
#include "game/pvp/match_state.h"
#include "game/pvp/match_tally.h"
#include "game/shared/round_state.h"
#include "services/localization/localization.h"
#include "services/multiplayer/body_sync.h"
#include "services/multiplayer/multiplayer.h"
#include "services/multiplayer/network_view.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

/// Draws the own figure over the other player's.
constexpr int kOwnOrderLift = 53;

// A state exactly this far from the last one still passes.
constexpr float kLongestLeap = 9000;
/// After this long without a state, a body may turn up anywhere.
constexpr double kSecondsToTrustALeap = 0.5;

// Each pair names the published property first and the stored preference it is read from second.
constexpr std::pair<const char*, const char*> kPublishedScores[] = {
    {property::kDamageScore, matchKey::kDamageScore}, {property::kAirScore, matchKey::kAirScore},
    {property::kFlipScore, matchKey::kFlipScore},     {property::kBoneScore, matchKey::kBoneScore},
    {property::kTotalScore, matchKey::kTotalScore},
};

FollowCamera& followCamera() {
    return *PlayerControlManagerPVP::Instance->followCamera;
}

void storeCameraTarget(bool followsBoth) {
    preferences().setInt("cameraTarget", followsBoth);
    preferences().flush();
}

}  // namespace

// `best` starts at -1 so that a total of 0 can still win. With totals 0 and 0 the first player is
// taken, and the second is skipped because 0 is not above 0. An empty room gives null.
const Player* findWinner() {
    const Player* winner = nullptr;
    int best = -1;
    for (const Player& player : multiplayer().players()) {
        const auto total = player.get<int>(property::kTotalScore);
        if (!total) return nullptr;
        if (*total <= best) continue;
        best = *total;
        winner = &player;
    }
    return winner;
}

CRUMPLE_COMPONENT(PlayerMovementPVP);
CRUMPLE_COMPONENT(PlayerControlNet);

void PlayerMovementPVP::describe(Schema<PlayerMovementPVP>& schema) {
    schema.action("SetKineMatic", &PlayerMovementPVP::SetKineMatic);
    schema.action("FinishLocalGame", &PlayerMovementPVP::FinishLocalGame);
    schema.action("FinishResult", &PlayerMovementPVP::FinishResult);
}

bool PlayerMovementPVP::isMine() const {
    return view->isMine();
}

// The remote call carries no charge, so `ratio` is set first and on the owner's machine alone.
// Other copies are released but not pushed.
void PlayerMovementPVP::_ADDFORCE(float charge) {
    if (!isMine()) return;
    ratio = charge;
    view->callAll("SetKineMatic");
}

void PlayerMovementPVP::showBoneALL() {
    if (isMine()) Ragdoll::showBoneALL();
}

void PlayerMovementPVP::RemoveCameraTarget() {
    followCamera().removeTarget(object());
    storeCameraTarget(false);
}

// Creating a copy also comes through here, so the stored choice goes back to 1 whenever a figure
// appears.
void PlayerMovementPVP::ReAddCameraTarget() {
    followCamera().addTarget(object());
    storeCameraTarget(true);
}

// With an opponent this may be called on the other player's copy, so the request has to travel.
// Alone it is a direct call.
void PlayerMovementPVP::NowCheckFinishGame() {
    hasOpponent() ? view->callAll("FinishLocalGame") : FinishLocalGame();
}

// Alone there are no two totals to compare, so the match counts as broken off. A win or loss
// already taken is kept.
void PlayerMovementPVP::NowCheckFinalResult() {
    if (hasOpponent()) return view->callAll("FinishResult");
    if (!hasResult_) takeResult(outcome::kBroken);
}

void PlayerMovementPVP::SetKineMatic() {
    checking = true;
    setKinematic(false);
    if (isMine()) applyLaunchForce();
}

// Ownership is tested before the exchange, so a copy that isn't the own one never marks itself
// finished.
void PlayerMovementPVP::FinishLocalGame() {
    if (!isMine() || std::exchange(finished_, true)) return;
    followCamera().setEnabled(false);
    // This must come before `publishTally`, which reads back the preferences that it stores.
    ScoreManagerPVP::Instance->SetScoreALL(timerAir, static_cast<float>(countTimeBone), angleMove);
    publishTally();
    GUIManagerPVP::Instance->OnEndGame();
}

// While a total is missing this returns without marking anything, so a later call can still take
// the result.
void PlayerMovementPVP::FinishResult() {
    const Player* winner = findWinner();
    if (!isMine() || hasResult_ || !winner) return;
    const char* title = winner->isLocal ? outcome::kWin : outcome::kLose;
    multiplayer().setProperty(property::kTitle, std::string(title));
    takeResult(title);
}

void PlayerMovementPVP::onCreated() {
    // The view comes first because `isMine` dereferences it, and the code below depends on that
    // answer.
    view = object().get<NetworkView>();
    Instance = this;
    Ragdoll::onCreated();
    ReAddCameraTarget();
    if (isMine()) {
        // The same lift for each sprite keeps the order of the figure's own parts.
        for (Sprite* sprite : object().findAllInChildren<Sprite>()) sprite->order += kOwnOrderLift;
    } else if (Object* head = object().findIf(Search::everything, [](Object& part) { return part.hasTag(kHeadTag); })) {
        // Traps aim by this tag, and on each machine they can only move its own figure.
        head->setTag(std::string(Object::kUntagged));
    }
}

void PlayerMovementPVP::start() {
    if (isMine()) multiplayer().setProperty(property::kEnded, false);
}

void PlayerMovementPVP::update() {
    if (!isMine()) return;
    if (checking) {
        const RestWatch::State state = watchRest();
        if (state == RestWatch::State::moving) GUIManagerPVP::Instance->disable_txtCountdown();
        if (state == RestWatch::State::over) endFlight();
    }
    loosenAtSpeed();
    countFlips();
    countAirTime(true);
}

void PlayerMovementPVP::showCountdown(int digit) {
    GUIManagerPVP::Instance->_Countdown(std::to_string(digit));
    playCountdownTick();
}

// Announces the rest but doesn't score it; that waits for `FinishLocalGame`. The camera target is
// removed directly, not through `RemoveCameraTarget`, so the stored camera choice stays as it was.
void PlayerMovementPVP::endFlight() {
    followCamera().removeTarget(object());
    BadLogic::playing = false;
    GUIManagerPVP::Instance->disable_txtCountdown();
    PlayerControlManagerPVP::Instance->HideCameraBtn();
    multiplayer().setProperty(property::kEnded, true);
    multiplayer().setProperty(property::kStatus, tr("COMPLETED"));
}

// Must follow `SetScoreALL`. The total published here is the one `findWinner` waits for.
void PlayerMovementPVP::publishTally() const {
    for (const auto& [published, stored] : kPublishedScores)
        multiplayer().setProperty(published, preferences().getInt(stored));
    multiplayer().setProperty(property::kAirTime, roundToHundredths(timerAir));
    multiplayer().setProperty(property::kFlips, angleMove);
    multiplayer().setProperty(property::kBones, static_cast<float>(countTimeBone));
    multiplayer().setScore(preferences().getInt(matchKey::kTotalScore));
}

// The stored text is what the end title later matches to choose its ending.
void PlayerMovementPVP::takeResult(const char* outcome) {
    hasResult_ = true;
    preferences().setString(matchKey::kOutcome, outcome);
}

void PlayerControlNet::start() {
    // Either condition is enough. A leap of 12000 sent 0.1 seconds after the last state arrived is
    // dropped, while the same leap after 0.6 seconds is accepted.
    object().get<BodySync>().acceptState = [](const BodySync::State& last, const BodySync::State& received) {
        return distance(last.position, received.position) <= kLongestLeap ||
               received.sentAt - last.receivedAt >= kSecondsToTrustALeap;
    };
}

}  // namespace crumple
