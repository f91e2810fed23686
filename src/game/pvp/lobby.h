#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/base/run_long.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "protocol/messages.h"

namespace crumple {

class Animator;
class InputField;
class PlayerListEntry;
class Text;
struct Player;

/// Takes the player from a nickname to a room in which two players are ready, and lets its master start the match.
class LobbyMainPanel final : public Component {
public:
    static void describe(Schema<LobbyMainPanel>& schema);
    /// Goes back to the lobby from another scene of the online mode, which says why the connection ended.
    static void returnAfter(DisconnectCause cause);

    void OnLoginButtonClicked();
    void OnCreateRoomButtonClicked();
    void OnRoomListButtonClicked();
    void OnBackButtonClicked();
    void OnLeaveGameButtonClicked();
    void OnStartGameButtonClicked();
    void PlaySoundPlay();
    /// Shows the panel of that name, and hides the other four.
    void SetActivePanel(std::string name);

    /// Shows the start button exactly while the local player may start.
    void LocalPlayerPropertiesUpdated();
    /// Shows the text of that key in the toast, in place of whatever it still shows.
    void notify(std::string_view key);
    /// The same for a refusal, with its sound, unless the toast is still showing.
    void refuse(std::string_view key);

private:
    void onCreated() override;

    void show(const Ref<Object>& panel);
    void showOwnName();
    Routine ShowRefeshBtn();
    /// Whatever was asked of the server has been answered, one way or the other.
    void stopWaiting();
    void onDisconnected(DisconnectCause cause);
    void tellWhy(DisconnectCause cause);

    /// A connection that another scene has lost, for the lobby to tell of when it comes.
    static inline RunLong<std::optional<DisconnectCause>> lostOnTheWay;

    void UpdateCachedRoomList(const std::vector<RoomInfo>& rooms);
    void UpdateRoomListView();

    // Inside a room: lobby_room.cpp.
    void watchRoom();
    void onJoinedRoom();
    void onPlayerLeft(const Player& player);
    void onPropertiesChanged(const Player& player, const Properties& changed);
    void addRow(const Player& player);
    void clearRoom();
    void showReadiness();
    bool CheckPlayersReady() const;
    void startMatch();

    Ref<Object> LoginPanel;
    Ref<Object> SelectionPanel;
    Ref<Text> OwnNameText;  ///< Who the player is, once logged in.
    Ref<Object> CreateRoomPanel;
    Ref<Object> RoomListPanel;
    Ref<Object> InsideRoomPanel;
    Ref<Text> RoomNameText;  ///< The room panel's heading.
    Ref<Object> RefeshOBJ;

    Ref<InputField> PlayerNameInput;
    Ref<Object> LoginLoadingImg;
    bool isClickLogin = false;

    Ref<InputField> RoomNameInputField;
    Ref<Object> CreateLoadingImg;
    bool isClickCreateRoom = false;

    Ref<Object> RoomListContent;
    Template roomRow;
    Ref<Text> RoomNullOrNotTxt;
    std::map<std::string, RoomInfo> cachedRoomList;

    Ref<Object> PlayerListContent;
    Template playerRow;
    Ref<Object> StartGameButton;
    Ref<Object> MoreBlack;  ///< Covers the screen as the match starts.
    Ref<Animator> Notifi;   ///< The scene's toast, which also says why a connection failed or was lost.
    std::map<int, Ref<PlayerListEntry>> playerListEntries;  ///< By actor number.
};

}  // namespace crumple
