/*
 * Draws a random mission, adds each reported round to its progress and pays out at the target. A
 * completed mission is replaced in the data at once but stays on the banner, with `completed` set,
 * until `ResetWhenCompleted()` writes the new one. On a custom map reports are ignored and the
 * banner is blanked.
 */
#include "game/round/missions.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/round/mission_banner.h"
#include "game/round/round_gui.h"
#include "game/shared/numbers.h"
#include "game/shared/round_state.h"
#include "services/localization/localization.h"

namespace crumple {
namespace {

struct MissionKind {
    std::string_view feat, unit;  ///< Text keys.
    int leastTarget, mostTarget;
    int leastCoins, mostCoins;
};

// The order is that of the values in `SetCurValue()`, and `indexMission` is the position here plus
// one. A new kind needs a value there too.
constexpr std::array<MissionKind, 3> kKinds{{
    {"BONEBREAKING", "TIMES", 12, 49, 50, 249},
    {"FLIP", "TIMES", 10, 29, 60, 299},
    {"AIR", "SECONDS", 8, 29, 100, 359},
}};
constexpr float kSecondsShown = 3;

}  // namespace

CRUMPLE_COMPONENT(MissionControl);

void MissionControl::describe(Schema<MissionControl>& schema) {
    schema.field("missionMan", &MissionControl::missionMan).required();
}

void MissionControl::SetCurValue(float boneBreak, float flipTime, float timeAir) {
    if (BadLogic::isPlayCustomize) return;
    // Only the feat of the current mission counts. `start()` must have drawn one before:
    // `indexMission` begins at 0, which `at()` would answer with an exception.
    curValue += std::array{boneBreak, flipTime, timeAir}.at(indexMission - 1);
    checkMissionComplete();
}

void MissionControl::RefeshMission() {
    indexMission = chance().integer(1, kKinds.size());
    const MissionKind& kind = kKinds[indexMission - 1];
    tempMission.valueComplete = chance().integer(kind.leastTarget, kind.mostTarget);
    tempMission.infoMission = fmt::format("{} {} {}!", tr(kind.feat), tempMission.valueComplete, tr(kind.unit));
    tempMission.coinCompleted = chance().integer(kind.leastCoins, kind.mostCoins);
    curValue = 0;
}

void MissionControl::ResetWhenCompleted() {
    // Clearing the flag as it is tested makes a second call harmless, so the end panel's animation
    // and the next `showMission()` can both ask for the change.
    if (std::exchange(completed, false)) setInfoMission();
}

void MissionControl::PlayCustomize() {
    missionMan->setInfoMission("---", "--------------", "( -/- )");
}

void MissionControl::showMission() {
    // The player may have left the end panel before the banner had changed over.
    ResetWhenCompleted();
    missionMan->ShowMission();
    restartRoutine(hiding, delay_hideMission());
}

void MissionControl::hideMission() {
    missionMan->HideMission();
}

void MissionControl::ShowMissioEndgame() {
    // A hide still pending from `showMission()` would otherwise take the banner away from under
    // the tally.
    if (hiding) hiding->stop();
    missionMan->showMissionOnEndGame();
}

void MissionControl::start() {
    RefeshMission();
    setInfoMission();
}

void MissionControl::setInfoMission() {
    missionMan->TickNormal();
    if (BadLogic::isPlayCustomize) return PlayCustomize();
    missionMan->setInfoMission(std::to_string(tempMission.coinCompleted), tempMission.infoMission, status());
}

void MissionControl::checkMissionComplete() {
    // With a target of 12 and 8 so far, a round of 6 gives 14: the banner reads "(14/12)", the
    // coins are paid, and the new mission starts from 0, so the 2 left over are dropped.
    completed = roundToInt(curValue) >= tempMission.valueComplete;
    missionMan->setStatus(status());
    if (!completed) return;
    DataManager::Instance->AddMissions(1);
    CoinManager::add(tempMission.coinCompleted);
    GUIManager::Instance->UpdateTextCoin();
    missionMan->TickCompleted();
    // Comes last, since it overwrites the target, the coins and the progress used above.
    RefeshMission();
}

std::string MissionControl::status() const {
    return fmt::format("({}/{})", roundToInt(curValue), tempMission.valueComplete);
}

Routine MissionControl::delay_hideMission() {
    co_await realSeconds(kSecondsShown);
    hideMission();
}

}  // namespace crumple
