#pragma once

#include <string>

#include "engine/scene/component.h"

namespace crumple {

class Image;
class Text;

/// One player of the room, with the ready button if it is the local one.
class PlayerListEntry final : public Component {
public:
    static void describe(Schema<PlayerListEntry>& schema);

    void Initialize(int actor, const std::string& nickname);
    void SetPlayerReady(bool ready);
    /// Nobody else is in the room yet.
    void showWaiting();

private:
    void start() override;
    void OnPlayerNumberingChanged();
    void OnReadyButtonClicked();

    Ref<Text> PlayerNameText;
    Ref<Image> spr;
    Ref<Object> PlayerReadyButton;
    Ref<Text> readyLabel;
    Ref<Object> PlayerReadyImage;
    int ownerId = 0;
};

/// One room of the room list.
class RoomListEntry final : public Component {
public:
    static void describe(Schema<RoomListEntry>& schema);

    void Initialize(const std::string& name, int currentPlayers, int maxPlayers);

private:
    void OnJoinButtonClicked();

    Ref<Text> RoomNameText;
    Ref<Text> RoomPlayersText;
    std::string roomName;
};

/// Makes the field that it sits on the nickname, and remembers it from run to run.
class PlayerNameInputPVP final : public Component {
public:
    static void describe(Schema<PlayerNameInputPVP>& schema);

private:
    void start() override;
    /// Takes the field's text, unless that is empty.
    void SetPlayerName();
};

}  // namespace crumple
