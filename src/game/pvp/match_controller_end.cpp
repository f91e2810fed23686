#include "engine/scene/world.h"
#include "game/pvp/lobby.h"
#include "game/pvp/match_controller.h"
#include "game/pvp/match_ragdoll.h"
#include "game/pvp/match_stake.h"
#include "game/pvp/match_state.h"
#include "game/pvp/match_title.h"
#include "services/multiplayer/multiplayer.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr float kSecondsBeforeWinner = 1.5f;
constexpr Color kBrokenTitleColor{1, 0.92f, 0.016f};

}  // namespace

void PlayerControlManagerPVP::watchRoom() {
    Multiplayer& room = multiplayer();
    room.propertiesChanged.connect(*this, [this](const Player&, const Properties& changed) {
        if (changed.contains(property::kEnded)) checkEnd();
    });
    // The result table has heard of it first, and has stored the new count.
    room.playerLeft.connect(*this, [this](const Player&) {
        // Whoever stays may leave for nothing.
        MatchStake::close();
        endChecked_ = false;
        checkEnd();
    });
    room.leftRoom.connect(*this, [] { multiplayer().disconnect(); });
    room.disconnected.connect(*this, [this](DisconnectCause cause) {
        _showWinLose->settleOnLeaving();
        LobbyMainPanel::returnAfter(cause);
    });
}

void PlayerControlManagerPVP::checkEnd() {
    if (!multiplayer().allPlayers(property::kEnded) || std::exchange(endChecked_, true)) return;
    trackedRagdoll().NowCheckFinishGame();
    if (playerMovement->hasResult()) return;
    _showWinLose->setColor(hasOpponent() ? PelminConfig::GetColor(multiplayer().localPlayer().number)
                                         : kBrokenTitleColor);
    restartRoutine(winnerTimer_, decideWinner());
}

Routine PlayerControlManagerPVP::decideWinner() {
    co_await seconds(kSecondsBeforeWinner);
    co_await until([] { return findWinner() != nullptr; });
    preferences().setString(matchKey::kWinner, findWinner()->nickname);
    trackedRagdoll().NowCheckFinalResult();
    // Both sides have the same totals, so the own result need not wait for the other's call.
    playerMovement->FinishResult();
}

PlayerMovementPVP& PlayerControlManagerPVP::trackedRagdoll() const {
    return opponent() ? *opponent() : *playerMovement;
}

}  // namespace crumple
