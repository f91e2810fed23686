/*
 * Gives the lobby its player rows, its room rows and its nickname field. Presses and edits go out
 * through multiplayer(), while the lobby panel creates the player rows and pushes readiness back
 * into them. A player row has to be initialized before its start runs, because start compares
 * ownerId with the local actor.
 */
#include "game/pvp/lobby_rows.h"

#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/pvp/lobby.h"
#include "game/pvp/match_state.h"
#include "game/shell/sound_bank.h"
#include "protocol/names.h"
#include "services/localization/localization.h"
#include "services/multiplayer/multiplayer.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

// Renaming this key would lose the nickname kept from earlier runs.
constexpr const char* kNicknameKey = "PlayerName";

}  // namespace

CRUMPLE_COMPONENT(PlayerListEntry);
CRUMPLE_COMPONENT(RoomListEntry);
CRUMPLE_COMPONENT(PlayerNameInputPVP);

void PlayerListEntry::describe(Schema<PlayerListEntry>& schema) {
    schema.field("PlayerNameText", &PlayerListEntry::PlayerNameText).required();
    schema.field("spr", &PlayerListEntry::spr).required();
    schema.field("PlayerReadyButton", &PlayerListEntry::PlayerReadyButton).required();
    schema.field("readyLabel", &PlayerListEntry::readyLabel).required();
    schema.field("PlayerReadyImage", &PlayerListEntry::PlayerReadyImage).required();
    schema.action("OnReadyButtonClicked", &PlayerListEntry::OnReadyButtonClicked);
}

void PlayerListEntry::Initialize(int actor, const std::string& nickname) {
    ownerId = actor;
    PlayerNameText->text = nickname;
    // Each client has a row for the other player as well, but can press ready only on its own.
    PlayerReadyButton->setActive(actor == multiplayer().localPlayer().actor);
    multiplayer().numberingChanged.connect(*this, [this] { OnPlayerNumberingChanged(); });
}

void PlayerListEntry::SetPlayerReady(bool ready) {
    readyLabel->text = tr(ready ? "READYClicked" : "READYBefore");
    PlayerReadyImage->setActive(ready);
}

void PlayerListEntry::showWaiting() {
    readyLabel->text = tr("WAIT");
    PlayerReadyImage->setActive(false);
}

void PlayerListEntry::start() {
    // setProperty changes the local player, so without this check the other player's row would
    // clear the local player's readiness and score when it appears.
    if (ownerId != multiplayer().localPlayer().actor) return;
    multiplayer().setProperty(property::kReady, false);
    multiplayer().setScore(0);
}

void PlayerListEntry::OnPlayerNumberingChanged() {
    // A player who has left is not found, and the row then keeps its colours.
    if (const Player* player = multiplayer().findPlayer(ownerId))
        PlayerNameText->color = spr->color = PelminConfig::GetColor(player->number);
}

void PlayerListEntry::OnReadyButtonClicked() {
    Multiplayer& room = multiplayer();
    LobbyMainPanel& lobby = *findComponent<LobbyMainPanel>();
    // Readiness means nothing until the room is full, so the press is refused and no property
    // changes.
    if (room.players().size() != kPlayersInMatch) return lobby.refuse("WaitDefault");
    playClick();
    // Toggles the published value, not what the row shows: pressing while kReady is true takes it
    // back.
    const bool isPlayerReady = !room.localPlayer().is(property::kReady);
    // Shown at once, ahead of the propertiesChanged event that redraws every row.
    SetPlayerReady(isPlayerReady);
    room.setProperty(property::kReady, isPlayerReady);
    // Must follow setProperty, since the start button is decided from the published readiness.
    lobby.LocalPlayerPropertiesUpdated();
    if (!isPlayerReady) return;
    // After becoming ready, a client is told WaitClientN and a master whose partner is not ready
    // WaitHostN. A master who completes the pair gets no message, as the start button has just
    // appeared.
    if (!room.isMaster()) return lobby.notify("WaitClientN");
    if (!room.allPlayers(property::kReady)) lobby.notify("WaitHostN");
}

void RoomListEntry::describe(Schema<RoomListEntry>& schema) {
    schema.field("RoomNameText", &RoomListEntry::RoomNameText).required();
    schema.field("RoomPlayersText", &RoomListEntry::RoomPlayersText).required();
    schema.action("OnJoinButtonClicked", &RoomListEntry::OnJoinButtonClicked);
}

void RoomListEntry::Initialize(const std::string& name, int currentPlayers, int maxPlayers) {
    // The name is also kept apart from the label, and joining uses that copy.
    RoomNameText->text = roomName = name;
    // One player in a room for two reads "1/2".
    RoomPlayersText->text = fmt::format("{}/{}", currentPlayers, maxPlayers);
}

void RoomListEntry::OnJoinButtonClicked() {
    playClick();
    multiplayer().joinRoom(roomName);
}

void PlayerNameInputPVP::describe(Schema<PlayerNameInputPVP>& schema) {
    schema.action("SetPlayerName", &PlayerNameInputPVP::SetPlayerName);
}

void PlayerNameInputPVP::start() {
    auto& field = object().get<InputField>();
    field.limit = kLongestNickname;
    field.setText(preferences().getString(kNicknameKey));
    // Read back from the field, so that the nickname is the text the field really holds after the
    // limit is set.
    multiplayer().setNickname(field.text());
}

void PlayerNameInputPVP::SetPlayerName() {
    // What is kept is what the others are shown.
    const std::string name = cleanName(object().get<InputField>().text(), kLongestNickname);
    // Emptiness is judged after cleaning. A text of which nothing remains leaves both the nickname
    // and the stored name as they were.
    if (name.empty()) return;
    multiplayer().setNickname(name);
    preferences().setString(kNicknameKey, name);
}

}  // namespace crumple
