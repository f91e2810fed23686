#include "server/room_server.h"

#include <pthread.h>

#include "engine/base/log.h"
#include "protocol/snapshot.h"
#include "server/port_taken.h"

namespace crumple {
namespace {

using namespace std::chrono_literals;

/// ENet walks through every slot whenever it is serviced, however few have sent anything, and a connected one takes it
/// longer; a round that brings a message needs a service. So a busy server lets datagrams gather between rounds, for
/// longer the more players it has, while a quiet one reads what arrives almost at once. Strangers who flood it still
/// find their datagrams gathered.
constexpr auto kGatheringAPlayer = std::chrono::microseconds(1);
constexpr auto kGatheringASlot = std::chrono::nanoseconds(100);
constexpr auto kLongestGathering = std::chrono::microseconds(4000);
/// With nothing arriving, there are still resends and timeouts to see to.
constexpr auto kIdleTick = 20ms;
constexpr int kMostEventsInATick = 20'000;
/// An honest client's messages pile up for this long at most, behind a link that has stalled.
constexpr float kBurstSeconds = 5;
constexpr int kLargestBacklog = 2048;

std::unique_ptr<Transport> listen(const ServerOptions& options) {
    const auto& [host, port, httpPort] = options.address;
    const auto address = Transport::resolve(host);
    auto transport =
        address ? Transport::listen(*address, port, options.maxPlayers, options.maxPlayersPerAddress) : nullptr;
    if (!transport) throw PortTaken(fmt::format("UDP port {} of {} is taken or cannot be used", port, host));
    return transport;
}

}  // namespace

RoomServer::RoomServer(const ServerOptions& options)
    : messagesPerSecond_(static_cast<float>(options.messagesPerSecond)),
      transport_(listen(options)),
      clients_(options.maxPlayers),
      thread_([this](std::stop_token stop) { run(stop); }) {}

std::chrono::microseconds RoomServer::gatheringFor(int players, int slots) {
    const auto gathering = players * kGatheringAPlayer + slots * kGatheringASlot;
    return std::min(std::chrono::duration_cast<std::chrono::microseconds>(gathering), kLongestGathering);
}

void RoomServer::run(std::stop_token stop) {
    pthread_setname_np(pthread_self(), "crumple-rooms");  // As top and perf show it.
    const std::stop_callback wake(stop, [this] { transport_->wake(); });
    while (!stop.stop_requested()) {
        now_ = Clock::now();
        // After a round that read something, more has most likely come by the end of the gathering, and asking first
        // would cost a system call a round. After one that read nothing, the next datagram is read as soon as it comes.
        if (tick()) {
            std::this_thread::sleep_until(now_ + gatheringFor(connected_, static_cast<int>(clients_.size())));
        } else {
            transport_->wait(kIdleTick);
        }
    }
    for (const auto& client : clients_) {
        if (client) transport_->disconnectNow(client->peer, DisconnectCause::serverStopped);
    }
}

bool RoomServer::tick() {
    const bool read =
        transport_->drain(kMostEventsInATick, [this](const Transport::Event& event) { handleEvent(event); });
    while (!stalled_.empty()) drop(*stalled_.begin(), DisconnectCause::lost);
    publishChanges();
    transport_->flush();
    return read;
}

void RoomServer::handleEvent(const Transport::Event& event) {
    std::optional<Client>& client = clients_[event.peer];
    if (event.kind == Transport::Event::Kind::connected) {
        admit(event.peer, event.data);
    } else if (event.kind == Transport::Event::Kind::disconnected) {
        forget(event.peer);
    } else if (client && !receive(*client, event.channel, event.bytes)) {
        drop(event.peer, DisconnectCause::misbehaved);
    }
}

void RoomServer::admit(Transport::Peer peer, std::uint32_t version) {
    forget(peer);
    if (version != kProtocolVersion) return drop(peer, DisconnectCause::wrongVersion);
    clients_[peer] = Client{.peer = peer, .allowance = messagesPerSecond_ * kBurstSeconds, .refilled = now_};
    ++connected_;
    send(peer, message::Welcome{});
}

bool RoomServer::receive(Client& client, Channel channel, Bytes bytes) {
    const std::chrono::duration<float> rested = now_ - std::exchange(client.refilled, now_);
    client.allowance =
        std::min(client.allowance + rested.count() * messagesPerSecond_, messagesPerSecond_ * kBurstSeconds);
    if (--client.allowance < 0) return false;

    if (channel == Channel::snapshots) {
        const auto object = Snapshot::objectOf(bytes);
        if (object && client.room && client.room->controls(client.actor, *object)) sendToOthers(client, channel, bytes);
        return object.has_value();
    }
    const auto request = decode<ToServer>(bytes);
    if (request) dispatch(client, *request);
    return request.has_value();
}

void RoomServer::drop(Transport::Peer peer, DisconnectCause cause) {
    logInfo("dropped client {}: {}", peer, describe(cause));
    forget(peer);
    transport_->disconnect(peer, cause);
}

void RoomServer::forget(Transport::Peer peer) {
    if (clients_[peer]) {
        leave(*clients_[peer]);
        clients_[peer].reset();
        --connected_;
    }
    lobby_.erase(peer);
    stalled_.erase(peer);
}

void RoomServer::send(Transport::Peer peer, ToGame message) {
    sendBytes(peer, Channel::messages, encode(std::move(message)));
}

void RoomServer::sendBytes(Transport::Peer peer, Channel channel, Bytes bytes) {
    if (transport_->backlog(peer) < kLargestBacklog) {
        transport_->send(peer, channel, bytes);
    } else if (channel == Channel::messages) {
        stalled_.insert(peer);
    }
}

void RoomServer::sendToOthers(const Client& sender, Channel channel, Bytes bytes) {
    for (const Transport::Peer peer : sender.room->peers()) {
        if (peer != sender.peer) sendBytes(peer, channel, bytes);
    }
}

void RoomServer::tellOthers(const Client& sender, ToGame message) {
    sendToOthers(sender, Channel::messages, encode(std::move(message)));
}

}  // namespace crumple
