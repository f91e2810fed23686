/*
 * Keeps the connection, lobby and room as one state that requests change at once, while their
 * outcomes come through the queue inbox_. In update the link first fills that queue, then what is
 * due runs in order unless a subclass holds it back. A room request that does not fit the state
 * gets a queued failure instead of going to the server. The player list holds exactly one local
 * player, in a room or not.
 */
#include "services/multiplayer/room_client.h"

#include <utility>

#include "engine/base/log.h"
#include "services/multiplayer/server_link.h"

namespace crumple {
namespace {

/// In the background a scene load, and so the wait of the messages behind it, can last any time.
constexpr std::size_t kMostHeldMessages = 10'000;

}  // namespace

RoomClient::RoomClient(Options options) : options_(std::move(options)) {}
RoomClient::~RoomClient() = default;

void RoomClient::update() {
    if (link_) {
        const ServerLink::Listener listener{
            [this](ToGame message) { inbox_.push_back([this, message = std::move(message)] { dispatch(message); }); },
            [this](const Snapshot& snapshot) {
                // Snapshots skip the queue, so they arrive even while messages are held and can
                // overtake those that wait.
                if (inRoom()) snapshotReceived(snapshot);
            }};
        options_.lockstep ? link_->settle(listener) : link_->poll(listener);
        // A queue beyond the limit counts as a lost connection. The link goes at once, but the
        // news is queued behind what had already arrived, so the state changes only when its turn
        // comes.
        if (const auto cause = inbox_.size() > kMostHeldMessages ? DisconnectCause::lost : link_->end()) {
            link_.reset();
            inbox_.push_back([this, cause] {
                logWarning("offline: {}", describe(*cause));
                goOffline();
                disconnected(*cause);
            });
        }
    }
    // What a handler adds waits for the next frame, so one that retries on failure cannot spin.
    for (std::size_t due = inbox_.size(); due > 0 && !inbox_.empty() && !holdsMessages(); --due) {
        // Taken out before it runs, because a handler can reach goOffline, which clears the queue
        // and would destroy the function in mid-call.
        const auto deliver = std::move(inbox_.front());
        inbox_.pop_front();
        deliver();
    }
}

void RoomClient::setNickname(std::string_view nickname) {
    local().nickname = cleanName(nickname, kLongestNickname);
}

void RoomClient::connect() {
    if (state_ != State::offline) return;
    state_ = State::connecting;
    link_ = std::make_unique<ServerLink>(options_.locateServer());
}

void RoomClient::disconnect() {
    if (state_ == State::offline) return;
    goOffline();
    // Has to come after goOffline, which empties the queue.
    inbox_.push_back([this] { disconnected(DisconnectCause::requested); });
}

void RoomClient::goOffline() {
    link_.reset();
    inbox_.clear();
    state_ = State::offline;
    inLobby_ = false;
    forgetRoom();
    local().properties.clear();
}

void RoomClient::joinLobby() {
    if (inLobby_ || (state_ != State::idle && state_ != State::leaving)) return;
    inLobby_ = true;
    send(message::WatchLobby{true});
}

void RoomClient::leaveLobby() {
    // With the flag down, room lists still on their way are dropped, and leftLobby is queued
    // without waiting for the server.
    if (!std::exchange(inLobby_, false)) return;
    send(message::WatchLobby{false});
    inbox_.push_back([this] { leftLobby(); });
}

void RoomClient::createRoom(std::string_view name, int maxPlayers) {
    const message::CreateRoom request{profile(), cleanName(name, kLongestRoomName), maxPlayers};
    askForRoom(State::creating, request, request.valid());
}

void RoomClient::joinRoom(std::string_view name) {
    const message::JoinRoom request{profile(), cleanName(name, kLongestRoomName)};
    askForRoom(State::joining, request, !request.name.empty());
}

void RoomClient::askForRoom(State asking, ToServer request, bool wellFormed) {
    // A refusal leaves the state alone, so a createRoom during a join reports createRoomFailed
    // with notNow and the join goes on.
    if (state_ != State::idle || !wellFormed) {
        inbox_.push_back(
            [this, asking] { (asking == State::creating ? createRoomFailed : joinRoomFailed)(Refusal::notNow); });
        return;
    }
    leaveLobby();
    state_ = asking;
    send(std::move(request));
}

void RoomClient::leaveRoom() {
    if (state_ != State::creating && state_ != State::joining && state_ != State::inRoom) return;
    // From here on the handlers ignore what the server still sends about the room. Another room
    // can be asked for only after the server confirms, since askForRoom needs the idle state.
    state_ = State::leaving;
    forgetRoom();
    send(message::LeaveRoom{});
}

void RoomClient::forgetRoom() {
    roomName_.clear();
    introduced_.clear();
    std::erase_if(players_, [](const Player& player) { return !player.isLocal; });
    players_.front().actor = 0;
    players_.front().number = -1;
}

void RoomClient::setRoomAccess(bool open, bool visible) {
    send(message::SetRoomAccess{open, visible});
}

const Player& RoomClient::localPlayer() const {
    return *std::ranges::find(players_, true, &Player::isLocal);
}

const Player* RoomClient::findPlayer(int actor) const {
    const auto found = std::ranges::find(players_, actor, &Player::actor);
    return found == players_.end() ? nullptr : &*found;
}

Player* RoomClient::playerToChange(int actor) {
    return const_cast<Player*>(findPlayer(actor));
}

bool RoomClient::allPlayers(std::string_view flag) const {
    return std::ranges::all_of(players_, [flag](const Player& player) { return player.is(flag); });
}

void RoomClient::setProperties(Properties changes) {
    // Cleaning and checking every value before storing the first makes a set all or nothing.
    for (auto& [key, value] : changes) {
        if (auto* text = std::get_if<std::string>(&value)) *text = cleanName(*text, kLongestStatus);
        if (!areValid({{key, value}})) return logError("the player property \"{}\" cannot have that value", key);
    }
    for (const auto& [key, value] : changes) local().properties[key] = value;
    send(message::SetProperties{std::move(changes)});
}

void RoomClient::setScore(int score) {
    setProperty(property::kScore, std::max(score, 0));
}

void RoomClient::addScore(int points) {
    const int score = localPlayer().score();
    // Caps the points so that the sum cannot overflow: at a score of 2147483640 at most 7 are
    // added. A sum below 0 becomes 0 in setScore.
    setScore(score + std::min(points, std::numeric_limits<int>::max() - score));
}

void RoomClient::send(ToServer message) {
    if (link_) link_->send(std::move(message));
}

void RoomClient::send(const Snapshot& snapshot) {
    if (link_) link_->send(snapshot);
}

}  // namespace crumple
