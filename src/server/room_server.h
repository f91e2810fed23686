#pragma once

#include <set>
#include <thread>
#include <utility>

#include "server/room.h"
#include "server/server_options.h"

namespace crumple {

/// The lobby and the rooms, on a thread of their own. A request that a player has no right to is ignored, since a race
/// can make an honest one late; a client that is malformed, floods or does not read is dropped.
class RoomServer {
public:
    /// Throws `PortTaken`.
    explicit RoomServer(const ServerOptions& options);

    std::uint16_t port() const { return transport_->port(); }

    /// The shortest time between two readings of a server with this many players connected and slots in all: what a
    /// datagram that arrives just after a reading waits at most.
    static std::chrono::microseconds gatheringFor(int players, int slots);

private:
    using Clock = std::chrono::steady_clock;

    struct Client {
        Transport::Peer peer = 0;
        Room* room = nullptr;
        int actor = 0;
        float allowance = 0;  ///< How many messages it may send at once. Time refills it.
        Clock::time_point refilled;
    };

    // Connections: room_server.cpp.
    void run(std::stop_token stop);
    /// False if no datagram arrived.
    bool tick();
    void handleEvent(const Transport::Event& event);
    void admit(Transport::Peer peer, std::uint32_t version);
    /// False if the client has to go.
    bool receive(Client& client, Channel channel, Bytes bytes);
    void drop(Transport::Peer peer, DisconnectCause cause);
    void forget(Transport::Peer peer);
    void send(Transport::Peer peer, ToGame message);
    void sendBytes(Transport::Peer peer, Channel channel, Bytes bytes);
    void sendToOthers(const Client& sender, Channel channel, Bytes bytes);
    void tellOthers(const Client& sender, ToGame message);

    // The lobby and what players ask for: room_server_requests.cpp.
    void handle(Client& client, const message::WatchLobby& request);
    void handle(Client& client, const message::CreateRoom& request);
    void handle(Client& client, const message::JoinRoom& request);
    void handle(Client& client, const message::SetRoomAccess& request);
    void handle(Client& client, const message::Echo& request);
    void handle(Client& client, const message::LeaveRoom& request);
    void handle(Client& client, message::SetProperties request);
    void handle(Client& client, const message::LoadScene& request);
    void handle(Client& client, const message::Spawn& request);
    void handle(Client& client, message::RemoteCall request);
    void dispatch(Client& client, const ToServer& request);
    void enter(Client& client, Room& room, const Profile& profile);
    void leave(Client& client);
    void noteChange(const Room& room);
    void publishChanges();

    const float messagesPerSecond_;
    std::unique_ptr<Transport> transport_;
    Clock::time_point now_;
    std::vector<std::optional<Client>> clients_;  ///< By peer.
    int connected_ = 0;
    std::set<Transport::Peer> stalled_;
    std::map<std::string, Room> rooms_;
    std::set<Transport::Peer> lobby_;
    std::map<std::string, RoomInfo> changedRooms_;
    std::jthread thread_;
};

}  // namespace crumple
