/*
 * Keeps the lobby's room panel in step with the room. watchRoom subscribes to the service's
 * events, and their handlers maintain playerListEntries, one row per actor number, then end in
 * showReadiness, which redraws the rows and the start button. Starting takes a detour: the button
 * only publishes kStart, and the match begins when that change is reported to onPropertiesChanged,
 * where the master alone goes on to load the scene.
 */
#include "engine/animation/animator.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/pvp/lobby.h"
#include "game/pvp/lobby_rows.h"
#include "game/pvp/match_state.h"
#include "game/shell/music_player.h"
#include "game/shell/notice.h"
#include "game/shell/sound_bank.h"
#include "services/localization/localization.h"
#include "services/multiplayer/multiplayer.h"

namespace crumple {

void LobbyMainPanel::OnLeaveGameButtonClicked() {
    multiplayer().leaveRoom();
}

void LobbyMainPanel::OnStartGameButtonClicked() {
    // Asked again at the press, since the button shows only what was true at the last update.
    if (CheckPlayersReady()) multiplayer().setProperty(property::kStart, true);
}

void LobbyMainPanel::LocalPlayerPropertiesUpdated() {
    const bool mayStart = CheckPlayersReady();
    StartGameButton->setActive(mayStart);
    // A ready master is told WaitHostN while the other is not ready, so that notice is out of date
    // once the start is allowed.
    if (mayStart) withdrawNotice(*Notifi, tr("WaitHostN"));
}

void LobbyMainPanel::notify(std::string_view key) {
    replaceNotice(*Notifi, tr(key));
}

void LobbyMainPanel::refuse(std::string_view key) {
    showNotice(*Notifi, tr(key), FXSound::THIS().LockCharacter[0]);
}

void LobbyMainPanel::watchRoom() {
    Multiplayer& service = multiplayer();
    service.joinedRoom.connect(*this, [this] { onJoinedRoom(); });
    service.leftRoom.connect(*this, [this] {
        clearRoom();
        show(SelectionPanel);
    });
    // A newcomer changes the head count, so the rows already there must be redrawn too: they go
    // from waiting to ready or not ready.
    service.playerEntered.connect(*this, [this](const Player& player) {
        addRow(player);
        showReadiness();
    });
    service.playerLeft.connect(*this, [this](const Player& player) { onPlayerLeft(player); });
    service.propertiesChanged.connect(
        *this, [this](const Player& player, const Properties& changed) { onPropertiesChanged(player, changed); });
    // The lobby may be entered with readiness left over from an earlier room, so it begins from
    // the same state as after leaving one.
    clearRoom();
}

void LobbyMainPanel::onJoinedRoom() {
    stopWaiting();
    show(InsideRoomPanel);
    RoomNameText->text = multiplayer().roomName();
    // Rows come before showReadiness, which looks them up and passes over a player who has none.
    for (const Player& player : multiplayer().players()) addRow(player);
    showReadiness();
    // The match scene waits until all players have kLoaded, so a true kept from an earlier match
    // would end that wait too soon.
    multiplayer().setProperty(property::kLoaded, false);
    multiplayer().setProperty(property::kStart, false);
}

void LobbyMainPanel::onPlayerLeft(const Player& player) {
    // extract gives an empty handle for an actor without a row, and then nothing is destroyed.
    if (const auto row = playerListEntries.extract(player.actor)) row.mapped()->object().destroy();
    // A master may go between pressing start and loading the match.
    MoreBlack->setActive(false);
    showReadiness();
}

void LobbyMainPanel::onPropertiesChanged(const Player& player, const Properties& changed) {
    showReadiness();
    // Only the first player's kStart counts. A joiner also publishes kStart, as false, and that
    // must not touch the cover.
    if (!changed.contains(property::kStart) || player.actor != multiplayer().players().front().actor) return;
    const bool starting = startsMatch(changed);
    MoreBlack->setActive(starting);
    if (!starting) return;
    Music::THIS().musicAudioSource->stop();
    if (multiplayer().isMaster()) startMatch();
}

void LobbyMainPanel::addRow(const Player& player) {
    auto& row = instantiate(playerRow, {.parent = PlayerListContent.get()}).get<PlayerListEntry>();
    row.Initialize(player.actor, player.nickname);
    playerListEntries[player.actor] = row;
}

void LobbyMainPanel::clearRoom() {
    // The map is emptied before the rows are destroyed, so it never holds a row that is gone.
    for (const auto& [actor, row] : std::exchange(playerListEntries, {})) row->object().destroy();
    MoreBlack->setActive(false);
    stopWaiting();
    // Properties go along into the next room, where nobody may arrive ready.
    if (multiplayer().localPlayer().is(property::kReady)) multiplayer().setProperty(property::kReady, false);
}

void LobbyMainPanel::showReadiness() {
    const bool full = multiplayer().players().size() == kPlayersInMatch;
    for (const Player& player : multiplayer().players()) {
        const auto row = playerListEntries.find(player.actor);
        if (row == playerListEntries.end()) continue;
        full ? row->second->SetPlayerReady(player.is(property::kReady)) : row->second->showWaiting();
    }
    LocalPlayerPropertiesUpdated();
}

bool LobbyMainPanel::CheckPlayersReady() const {
    // False for everybody but the master. A master who is alone and ready also gets false, because
    // the count falls short of kPlayersInMatch.
    const Multiplayer& room = multiplayer();
    return room.isMaster() && room.players().size() == kPlayersInMatch && room.allPlayers(property::kReady);
}

void LobbyMainPanel::startMatch() {
    // The other player may have backed out while the press was on its way.
    if (!CheckPlayersReady()) return multiplayer().setProperty(property::kStart, false);
    multiplayer().setRoomAccess(false, false);
    multiplayer().loadScene(kMatchScene);
}

}  // namespace crumple
