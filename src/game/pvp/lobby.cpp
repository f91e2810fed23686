/*
 * Leads the player from login to the choice of a room. Button actions send requests to
 * multiplayer(), and the answers come back through the signals connected in onCreated(), which
 * switch panels and refresh the list. Room news goes into cachedRoomList first, and the visible
 * rows are then rebuilt from it. The click flags hold off repeated requests until stopWaiting()
 * clears them.
 */
#include "game/pvp/lobby.h"

#include "engine/animation/animator.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/pvp/lobby_rows.h"
#include "game/pvp/match_state.h"
#include "game/shell/notice.h"
#include "game/shell/sound_bank.h"
#include "protocol/names.h"
#include "services/localization/localization.h"
#include "services/multiplayer/multiplayer.h"

namespace crumple {
namespace {

constexpr int kLongestTypedRoomName = 15;
constexpr float kSecondsBeforeRefreshButton = 3.5f;

}  // namespace

CRUMPLE_COMPONENT(LobbyMainPanel);

void LobbyMainPanel::describe(Schema<LobbyMainPanel>& schema) {
    using Self = LobbyMainPanel;
    schema.field("RefeshOBJ", &Self::RefeshOBJ).required();
    schema.field("SelectionPanel", &Self::SelectionPanel).required();
    schema.field("OwnNameText", &Self::OwnNameText).required();
    schema.action("SetActivePanel", &Self::SetActivePanel);
    schema.action("OnBackButtonClicked", &Self::OnBackButtonClicked);
    schema.action("PlaySoundPlay", &Self::PlaySoundPlay);

    schema.field("LoginPanel", &Self::LoginPanel).required();
    schema.field("PlayerNameInput", &Self::PlayerNameInput).required();
    schema.field("LoginLoadingImg", &Self::LoginLoadingImg).required();
    schema.action("OnLoginButtonClicked", &Self::OnLoginButtonClicked);

    schema.field("CreateRoomPanel", &Self::CreateRoomPanel).required();
    schema.field("RoomNameInputField", &Self::RoomNameInputField).required();
    schema.field("CreateLoadingImg", &Self::CreateLoadingImg).required();
    schema.action("OnCreateRoomButtonClicked", &Self::OnCreateRoomButtonClicked);

    schema.field("RoomListPanel", &Self::RoomListPanel).required();
    schema.field("RoomListContent", &Self::RoomListContent).required();
    schema.field("roomRow", &Self::roomRow).required();
    schema.field("RoomNullOrNotTxt", &Self::RoomNullOrNotTxt).required();
    schema.action("OnRoomListButtonClicked", &Self::OnRoomListButtonClicked);

    schema.field("InsideRoomPanel", &Self::InsideRoomPanel).required();
    schema.field("RoomNameText", &Self::RoomNameText).required();
    schema.field("PlayerListContent", &Self::PlayerListContent).required();
    schema.field("playerRow", &Self::playerRow).required();
    schema.field("StartGameButton", &Self::StartGameButton).required();
    schema.field("MoreBlack", &Self::MoreBlack).required();
    schema.field("Notifi", &Self::Notifi).required().check(isNotice);
    schema.action("OnLeaveGameButtonClicked", &Self::OnLeaveGameButtonClicked);
    schema.action("OnStartGameButtonClicked", &Self::OnStartGameButtonClicked);
}

// The cause outlives the change of scene in lostOnTheWay, where onCreated() of the next lobby
// panel picks it up.
void LobbyMainPanel::returnAfter(DisconnectCause cause) {
    lostOnTheWay = cause;
    world().loadScene(kLobbyScene);
}

void LobbyMainPanel::OnLoginButtonClicked() {
    // The exchange sets the flag and tells whether it was set already, so a second click while the
    // login is under way does nothing.
    if (std::exchange(isClickLogin, true)) return;
    playClick();
    LoginLoadingImg->setActive(true);
    const std::string typed = cleanName(PlayerNameInput->text(), kLongestNickname);
    // A name with nothing left after cleaning becomes a guest name such as Guest4821. It is set
    // before connect(), so the connection starts with it.
    multiplayer().setNickname(typed.empty() ? fmt::format("Guest{}", chance().integer(1000, 9999)) : typed);
    multiplayer().connect();
    // The refresh button appears after the delay whether or not the login has succeeded by then,
    // as a way on from a login that hangs.
    startRoutine(ShowRefeshBtn());
}

void LobbyMainPanel::OnCreateRoomButtonClicked() {
    if (std::exchange(isClickCreateRoom, true)) return;
    playClick();
    CreateLoadingImg->setActive(true);
    const std::string typed = cleanName(RoomNameInputField->text(), kLongestRoomName);
    // Without a usable name the room is called after its maker: the nickname Ann gives "Ann'S
    // ROOM".
    multiplayer().createRoom(typed.empty() ? multiplayer().localPlayer().nickname + "'S ROOM" : typed, kPlayersInMatch);
}

void LobbyMainPanel::OnRoomListButtonClicked() {
    // The panel opens without waiting for the lobby; its rows follow with roomListUpdated.
    multiplayer().joinLobby();
    show(RoomListPanel);
}

void LobbyMainPanel::OnBackButtonClicked() {
    // The leftLobby handler empties the list, so old rooms are not shown on the next visit.
    multiplayer().leaveLobby();
    show(SelectionPanel);
}

void LobbyMainPanel::PlaySoundPlay() {
    playClick();
}

// Panels are matched by object name, so those names are part of the scene's wiring. A name that
// fits none of the five hides them all.
void LobbyMainPanel::SetActivePanel(std::string name) {
    for (const Ref<Object>& panel : {LoginPanel, SelectionPanel, CreateRoomPanel, RoomListPanel, InsideRoomPanel})
        panel->setActive(panel->name() == name);
}

void LobbyMainPanel::onCreated() {
    Multiplayer& service = multiplayer();
    service.syncsScenes = true;
    // Limits what can be typed; OnCreateRoomButtonClicked() still cuts the cleaned name to
    // kLongestRoomName.
    RoomNameInputField->limit = kLongestTypedRoomName;
    // The panel is also created on the way back from a match, when the connection may still stand
    // and no login is needed.
    show(service.isConnected() ? SelectionPanel : LoginPanel);
    showOwnName();
    if (const std::optional<DisconnectCause> lost = lostOnTheWay) {
        // Cleared so that the same loss is not reported again the next time the lobby loads.
        lostOnTheWay = std::nullopt;
        tellWhy(*lost);
    }

    // Takes any arguments and ignores them, so one handler fits signals that carry different
    // details.
    const auto backToSelection = [this](auto...) {
        stopWaiting();
        show(SelectionPanel);
    };
    service.connected.connect(*this, [this, backToSelection] {
        // The nickname may have been chosen at login, after onCreated() first showed the name.
        showOwnName();
        backToSelection();
    });
    service.createRoomFailed.connect(*this, backToSelection);
    service.joinRoomFailed.connect(*this, backToSelection);
    service.disconnected.connect(*this, [this](DisconnectCause cause) { onDisconnected(cause); });
    service.roomListUpdated.connect(*this, [this](const std::vector<RoomInfo>& rooms) {
        UpdateCachedRoomList(rooms);
        UpdateRoomListView();
    });
    service.leftLobby.connect(*this, [this] {
        cachedRoomList.clear();
        UpdateRoomListView();
    });
    watchRoom();
}

void LobbyMainPanel::show(const Ref<Object>& panel) {
    SetActivePanel(panel->name());
}

void LobbyMainPanel::showOwnName() {
    OwnNameText->text = fmt::format("{} {}", tr("OwnName"), multiplayer().localPlayer().nickname);
}

Routine LobbyMainPanel::ShowRefeshBtn() {
    // Counted in real time, so the game's pace does not stretch the wait.
    co_await realSeconds(kSecondsBeforeRefreshButton);
    RefeshOBJ->setActive(true);
}

// Ends the wait for an answer. If the flags stayed set after a failed request, the next click on
// the same button would be ignored.
void LobbyMainPanel::stopWaiting() {
    isClickLogin = isClickCreateRoom = false;
    LoginLoadingImg->setActive(false);
    CreateLoadingImg->setActive(false);
}

void LobbyMainPanel::onDisconnected(DisconnectCause cause) {
    // The cache goes first, since UpdateRoomListView() builds the rows from it.
    cachedRoomList.clear();
    UpdateRoomListView();
    clearRoom();
    show(LoginPanel);
    tellWhy(cause);
}

void LobbyMainPanel::tellWhy(DisconnectCause cause) {
    // A disconnect that was asked for needs no explanation.
    if (cause == DisconnectCause::requested) return;
    // Whatever the toast still shows has stopped being true.
    playSound(&FXSound::LockMap, 0);
    notify(cause == DisconnectCause::wrongVersion ? "OtherVersion" : "No Internet Connection");
}

// Merges the news into the cache, and rooms that are not mentioned stay. If A and B are cached and
// the news has B closed and C open, A and C remain.
void LobbyMainPanel::UpdateCachedRoomList(const std::vector<RoomInfo>& rooms) {
    for (const RoomInfo& room : rooms) {
        if (room.open && room.visible && !room.removedFromList) {
            cachedRoomList[room.name] = room;
        } else {
            cachedRoomList.erase(room.name);
        }
    }
}

// Replaces all rows instead of matching old ones to rooms, so it can be called after any change to
// the cache.
void LobbyMainPanel::UpdateRoomListView() {
    for (Object* row : RoomListContent->children()) row->destroy();
    for (const auto& [name, room] : cachedRoomList) {
        Object& row = instantiate(roomRow, {.parent = RoomListContent.get()});
        row.get<RoomListEntry>().Initialize(name, room.playerCount, room.maxPlayers);
    }
    // Outside the lobby an empty cache only means that no list is at hand, so the text about no
    // rooms waits until the player is in it.
    const bool knownEmpty = cachedRoomList.empty() && multiplayer().inLobby();
    RoomNullOrNotTxt->text = knownEmpty ? tr("Nownorooms") : "";
}

}  // namespace crumple
