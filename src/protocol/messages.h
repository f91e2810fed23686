#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "protocol/match_rules.h"
#include "protocol/names.h"
#include "protocol/wire.h"

namespace crumple {

constexpr int kLargestRoom = 8;
constexpr int kRoomsPerPage = 12;

/// Why a player did not get into a room.
enum class Refusal { nameTaken, noSuchRoom, roomFull, roomClosed, notNow };

// Each message lists its `fields`, in their order on the wire, and says which values are `valid`.

/// A line of the room list.
struct RoomInfo {
    std::string name;
    int playerCount = 0;
    int maxPlayers = 0;
    bool open = true;
    bool visible = true;
    bool removedFromList = false;

    auto fields() { return std::tie(name, playerCount, maxPlayers, open, visible, removedFromList); }
    bool valid() const {
        return isCleanName(name, kLongestRoomName) && playerCount >= 0 && playerCount <= maxPlayers &&
               maxPlayers <= kLargestRoom;
    }
};

/// What a player brings into a room.
struct Profile {
    std::string nickname;
    Properties properties;

    auto fields() { return std::tie(nickname, properties); }
    bool valid() const { return isCleanName(nickname, kLongestNickname) && areValid(properties); }
};

namespace message {

// From the game.

struct WatchLobby {
    bool watching = false;

    auto fields() { return std::tie(watching); }
};

struct CreateRoom {
    Profile profile;
    std::string name;
    int maxPlayers = 0;

    auto fields() { return std::tie(profile, name, maxPlayers); }
    bool valid() const {
        return !name.empty() && isCleanName(name, kLongestRoomName) && maxPlayers >= 1 && maxPlayers <= kLargestRoom;
    }
};

struct JoinRoom {
    Profile profile;
    std::string name;

    auto fields() { return std::tie(profile, name); }
    bool valid() const { return isCleanName(name, kLongestRoomName); }
};

struct SetRoomAccess {
    bool open = true;
    bool visible = true;

    auto fields() { return std::tie(open, visible); }
};

// Both ways. Where there is an `actor`, the server fills in the sender's.

/// Answered in kind, after everything that was sent before it.
struct Echo {
    auto fields() { return std::tie(); }
};

/// Answered in kind, whether or not the player was in a room.
struct LeaveRoom {
    auto fields() { return std::tie(); }
};

struct SetProperties {
    Properties properties;
    int actor = 0;

    auto fields() { return std::tie(properties, actor); }
    bool valid() const { return areValid(properties); }
};

/// Also ends every networked object.
struct LoadScene {
    std::string name;

    auto fields() { return std::tie(name); }
    bool valid() const { return isCleanName(name, kLongestContentName); }
};

struct Spawn {
    int object = 0;  ///< See `objectId`.
    std::string templateName;
    Pose pose;
    bool roomOwned = false;

    auto fields() { return std::tie(object, templateName, pose.position.x, pose.position.y, pose.rotation, roomOwned); }
    bool valid() const { return object > 0 && isCleanName(templateName, kLongestContentName) && pose.valid(); }
};

struct RemoteCall {
    int object = 0;
    std::string name;
    int actor = 0;

    auto fields() { return std::tie(object, name, actor); }
    bool valid() const { return CallRule::find(name) != nullptr; }
};

// From the server.

struct Welcome {
    auto fields() { return std::tie(); }
};

/// A page of the rooms that have changed; at first, of all those listed.
struct RoomList {
    std::vector<RoomInfo> rooms;

    auto fields() { return std::tie(rooms); }
    bool valid() const { return rooms.size() <= kRoomsPerPage; }
};

struct Refused {
    Refusal reason = Refusal::notNow;

    auto fields() { return std::tie(reason); }
    bool valid() const { return reason >= Refusal::nameTaken && reason <= Refusal::notNow; }
};

/// A newcomer. A newcomer gets one for each player, itself included, before `Joined`.
struct PlayerEntered {
    int actor = 0;
    int number = 0;
    Profile profile;

    auto fields() { return std::tie(actor, number, profile); }
    bool valid() const { return actor >= 1 && actor <= kLastActor && number >= 0 && number < kLargestRoom; }
};

struct Joined {
    RoomInfo room;
    int actor = 0;

    auto fields() { return std::tie(room, actor); }
};

struct PlayerLeft {
    int actor = 0;

    auto fields() { return std::tie(actor); }
};

}  // namespace message

// A message goes by its place in these lists, so changing them means a new `kProtocolVersion`.
using ToServer =
    std::variant<message::WatchLobby, message::CreateRoom, message::JoinRoom, message::SetRoomAccess, message::Echo,
                 message::LeaveRoom, message::SetProperties, message::LoadScene, message::Spawn, message::RemoteCall>;
using ToGame = std::variant<message::Welcome, message::RoomList, message::Refused, message::PlayerEntered,
                            message::Joined, message::PlayerLeft, message::Echo, message::LeaveRoom,
                            message::SetProperties, message::LoadScene, message::Spawn, message::RemoteCall>;

/// A MessagePack array of the message's kind and its fields. `Message` is `ToServer` or `ToGame`.
template <class Message>
std::vector<std::uint8_t> encode(Message message);

/// Nothing, unless the bytes are exactly one message with every field of the right type and valid.
template <class Message>
std::optional<Message> decode(Bytes bytes);

}  // namespace crumple
