#pragma once

#include <deque>

#include "engine/base/signal.h"
#include "protocol/messages.h"
#include "protocol/server_address.h"
#include "services/multiplayer/player.h"

namespace crumple {

class ServerLink;
struct Snapshot;

/// The connection, the lobby, the room and its players. It needs no world, so a test can run several beside a server;
/// the game's own is `multiplayer()`.
///
/// No request waits, and no signal fires from inside one: answers and failures alike come in a later `update`, in the
/// server's order. Connect to a signal with an owner (`multiplayer().joinedRoom.connect(*this, ...)`), and note that
/// the handler then runs for as long as the owner exists, active or not. A `Player&` is good until the next `update`.
class RoomClient {
public:
    struct Options {
        LocateServer locateServer;
        /// For a virtual clock: `update` waits for the answers to whatever was sent, so a replay is exact.
        bool lockstep = false;
    };

    explicit RoomClient(Options options);
    virtual ~RoomClient();

    void update();

    // The connection.

    /// Cut to `kLongestNickname` characters. The others see the one that a player enters the room with.
    void setNickname(std::string_view nickname);
    void connect();
    /// Takes effect at once. It also leaves the room, without `leftRoom`, and forgets the own properties.
    void disconnect();
    bool isConnected() const { return state_ != State::offline && state_ != State::connecting; }

    Signal<> connected;
    /// A connection that failed, was lost or was closed by `disconnect`.
    Signal<DisconnectCause> disconnected;

    // The lobby. Asking for a room leaves it.

    void joinLobby();
    void leaveLobby();
    bool inLobby() const { return inLobby_; }

    /// Every listed room at first, a page at a time and at least one page; after that, those that changed.
    Signal<const std::vector<RoomInfo>&> roomListUpdated;
    Signal<> leftLobby;

    // The room.

    /// The name is cut to `kLongestRoomName` characters.
    void createRoom(std::string_view name, int maxPlayers);
    void joinRoom(std::string_view name);
    /// Nothing more is heard from the room, though `leftRoom` comes later. Also calls off a create or a join.
    void leaveRoom();
    bool inRoom() const { return state_ == State::inRoom; }
    const std::string& roomName() const { return roomName_; }
    /// For the master: whether others can join the room, and whether it is listed.
    void setRoomAccess(bool open, bool visible);

    Signal<> joinedRoom;
    Signal<Refusal> createRoomFailed;
    Signal<Refusal> joinRoomFailed;
    Signal<> leftRoom;

    // The players.

    /// By actor number, so the master is first. Outside a room, only the local player.
    const std::vector<Player>& players() const { return players_; }
    const Player& localPlayer() const;
    const Player* findPlayer(int actor) const;
    bool isMaster() const { return inRoom() && players_.front().isLocal; }
    /// Whether a flag, such as `property::kLoaded`, is true of every player.
    bool allPlayers(std::string_view flag) const;

    /// Publishes own properties, which read back at once and are carried from room to room. A key, type or range that
    /// protocol/match_rules.cpp does not list is an error.
    void setProperties(Properties changes);
    void setProperty(std::string key, Property value) { setProperties({{std::move(key), std::move(value)}}); }
    /// The score stays between 0 and the largest `int`.
    void setScore(int score);
    void addScore(int points);

    Signal<const Player&> playerEntered;
    /// The player is already out of the list, and its networked objects are destroyed.
    Signal<const Player&> playerLeft;
    Signal<const Player&> masterSwitched;
    /// After `joinedRoom`, `playerEntered` and `playerLeft`.
    Signal<> numberingChanged;
    /// Each change that is made in a room, the local player's included, with just what changed.
    Signal<const Player&, const Properties&> propertiesChanged;

    // What `Multiplayer` builds scenes and objects on, and a test plays the other side with.

    void send(ToServer message);
    void send(const Snapshot& snapshot);

    Signal<const message::LoadScene&> sceneReceived;
    Signal<const message::Spawn&> spawnReceived;
    Signal<const message::RemoteCall&> callReceived;
    Signal<const Snapshot&> snapshotReceived;

protected:
    /// While this is true the connection is kept alive, but what arrives has to wait.
    virtual bool holdsMessages() const { return false; }

private:
    enum class State { offline, connecting, idle, creating, joining, inRoom, leaving };

    Player* playerToChange(int actor);
    Player& local() { return *playerToChange(localPlayer().actor); }
    Profile profile() const { return {localPlayer().nickname, localPlayer().properties}; }
    void askForRoom(State asking, ToServer request, bool wellFormed);
    void forgetRoom();
    void goOffline();

    // What the server says: room_client_messages.cpp.
    void dispatch(const ToGame& message);
    void handle(const message::Welcome&);
    void handle(const message::RoomList& list);
    void handle(const message::Refused& refused);
    void handle(const message::PlayerEntered& entered);
    void handle(const message::Joined& joined);
    void handle(const message::PlayerLeft& left);
    void handle(const message::Echo&) {}
    void handle(const message::LeaveRoom&);
    void handle(const message::SetProperties& change);
    void handle(const message::LoadScene& scene);
    void handle(const message::Spawn& spawn);
    void handle(const message::RemoteCall& call);

    Options options_;
    std::unique_ptr<ServerLink> link_;
    std::deque<std::function<void()>> inbox_;
    State state_ = State::offline;
    bool inLobby_ = false;
    std::string roomName_;
    std::vector<Player> players_{Player{.isLocal = true}};
    std::vector<Player> introduced_;  ///< Those of the room that is being joined.
};

}  // namespace crumple
