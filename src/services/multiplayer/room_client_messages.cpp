/*
 * Applies the server's messages to the room state and then fires the matching signals, one message
 * per call of dispatch. The handlers first check that the message still fits, because it may have
 * been sent before the server heard of a local request such as leaving. Entering a room takes
 * several messages: each PlayerEntered adds to introduced_, and Joined then turns that into the
 * player list.
 */
#include <utility>

#include "services/multiplayer/room_client.h"

namespace crumple {

void RoomClient::dispatch(const ToGame& message) {
    std::visit([this](const auto& body) { handle(body); }, message);
}

void RoomClient::handle(const message::Welcome&) {
    if (state_ != State::connecting) return;
    state_ = State::idle;
    connected();
}

void RoomClient::handle(const message::RoomList& list) {
    if (inLobby_) roomListUpdated(list.rooms);
}

void RoomClient::handle(const message::Refused& refused) {
    if (state_ != State::creating && state_ != State::joining) return;
    // The state is idle before the signal fires, so a handler can ask for another room right away.
    const bool wasCreating = std::exchange(state_, State::idle) == State::creating;
    (wasCreating ? createRoomFailed : joinRoomFailed)(refused.reason);
}

void RoomClient::handle(const message::PlayerEntered& entered) {
    if (state_ != State::creating && state_ != State::joining && !inRoom()) return;
    std::vector<Player>& list = inRoom() ? players_ : introduced_;
    // Keeps the list in rising order of actor number, on which finding the master rests: after 3
    // and 5, a 4 or a second 5 is dropped and a 6 is added.
    if (list.size() >= kLargestRoom || (!list.empty() && entered.actor <= list.back().actor)) return;
    const Player player{entered.actor, entered.number, entered.profile.nickname, entered.profile.properties};
    list.push_back(player);
    if (!inRoom()) return;
    playerEntered(player);
    numberingChanged();
}

void RoomClient::handle(const message::Joined& joined) {
    const auto own = std::ranges::find(introduced_, joined.actor, &Player::actor);
    // A join that was called off also ends here, since forgetRoom has emptied the list.
    if (own == introduced_.end()) return;
    own->isLocal = true;
    // Some may have changed while the request was on its way.
    own->properties = localPlayer().properties;
    players_ = std::exchange(introduced_, {});
    roomName_ = joined.room.name;
    state_ = State::inRoom;
    joinedRoom();
    numberingChanged();
}

void RoomClient::handle(const message::PlayerLeft& left) {
    const auto found = std::ranges::find(players_, left.actor, &Player::actor);
    if (found == players_.end() || found->isLocal) return;
    const bool wasMaster = found == players_.begin();
    const Player player = *found;
    players_.erase(found);
    playerLeft(player);
    // The lowest remaining number takes over: when 1 leaves 3 and 4 behind, 3 is the master. The
    // state is checked again because a playerLeft handler may have left the room.
    if (wasMaster && inRoom()) masterSwitched(Player(players_.front()));
    numberingChanged();
}

void RoomClient::handle(const message::LeaveRoom&) {
    if (state_ != State::leaving) return;
    state_ = State::idle;
    leftRoom();
}

void RoomClient::handle(const message::SetProperties& change) {
    Player* player = playerToChange(change.actor);
    if (!inRoom() || !player) return;
    // The own values were taken when they were set, and may have moved on since.
    if (!player->isLocal) {
        for (const auto& [key, value] : change.properties) player->properties[key] = value;
    }
    // A copy, because one handler may leave the room before the next has run.
    propertiesChanged(Player(*player), change.properties);
}

void RoomClient::handle(const message::LoadScene& scene) {
    if (inRoom()) sceneReceived(scene);
}

void RoomClient::handle(const message::Spawn& spawn) {
    if (inRoom()) spawnReceived(spawn);
}

void RoomClient::handle(const message::RemoteCall& call) {
    if (inRoom()) callReceived(call);
}

}  // namespace crumple
