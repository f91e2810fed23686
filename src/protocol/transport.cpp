#include "protocol/transport.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <utility>
#include <vector>

#include "protocol/enet_memory.h"

namespace crumple {
namespace {

constexpr std::size_t kChannels = 2;
constexpr std::size_t kLargestPacket = 4 * 1024;
constexpr std::size_t kMostWaitingData = 64 * 1024;
constexpr int kServerSocketBuffer = 4 * 1024 * 1024;
/// ENet's service reads at most this many datagrams before it stops.
constexpr int kDatagramsAService = 256;

// These find a dead peer in about five seconds.
constexpr enet_uint32 kTimeoutRetries = 32;
constexpr enet_uint32 kShortestTimeout = 3000;
constexpr enet_uint32 kLongestTimeout = 5000;

/// Where a command that carries data says how much; 0 for the others.
std::size_t dataLengthOffset(int command) {
    switch (command) {
        case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return offsetof(ENetProtocolSendReliable, dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return offsetof(ENetProtocolSendUnreliable, dataLength);
        case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return offsetof(ENetProtocolSendUnsequenced, dataLength);
        default: return 0;
    }
}

/// ENet allocates for whatever number of fragments a datagram claims, past all of its own limits, and keeps any number
/// of empty packets. We send neither, so a datagram that holds one is swallowed before ENet sees it.
bool holdsFragments(Bytes datagram) {
    const auto wordAt = [&](std::size_t at) { return datagram[at] << 8 | datagram[at + 1]; };
    if (datagram.size() < sizeof(enet_uint16)) return true;

    const bool timed = wordAt(0) & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME;
    std::size_t at = timed ? sizeof(ENetProtocolHeader) : offsetof(ENetProtocolHeader, sentTime);
    while (at < datagram.size()) {
        const int command = datagram[at] & ENET_PROTOCOL_COMMAND_MASK;
        if (command == ENET_PROTOCOL_COMMAND_NONE || command >= ENET_PROTOCOL_COMMAND_COUNT ||
            command == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT ||
            command == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT) {
            return true;
        }
        std::size_t size = enet_protocol_command_size(static_cast<enet_uint8>(command));
        if (at + size > datagram.size()) return true;
        if (const std::size_t offset = dataLengthOffset(command)) {
            if (wordAt(at + offset) == 0) return true;
            size += wordAt(at + offset);
        }
        at += size;
    }
    return false;
}

void tune(ENetPeer& peer) {
    enet_peer_timeout(&peer, kTimeoutRetries, kShortestTimeout, kLongestTimeout);
    // By default ENet answers jitter by dropping snapshots.
    enet_peer_throttle_configure(&peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION, 0);
}

}  // namespace

/// ENet's service goes through every peer before it reads and again after, which with a thousand connections costs
/// more than the datagrams of a round. So a listening transport sends itself a marker before it reads: the marker ends
/// the read where the round's datagrams end, before ENet's second walk.
struct Transport::State {
    State(const ENetAddress* address, int maxPeers) : backlogs(maxPeers) {
        [[maybe_unused]] static const int initialised = enet_initialize_with_callbacks(ENET_VERSION, &enetMemory());
        host = enet_host_create(address, maxPeers, kChannels, 0, 0);
        if (!host) return;
        host->maximumPacketSize = kLargestPacket;
        host->maximumWaitingData = kMostWaitingData;
        host->intercept = intercept;
        fcntl(host->socket, F_SETFD, FD_CLOEXEC);
    }
    ~State() {
        enet_packet_destroy(received);
        enet_host_destroy(host);
        close(alarm);
        if (marker >= 0) close(marker);
    }

    /// A socket that reaches the host's own, for the marker. Without one, ENet is serviced as it comes.
    void openMarker() {
        marker = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        const bool anyAddress = host->address.host == ENET_HOST_ANY;
        sockaddr_in own{.sin_family = AF_INET,
                        .sin_port = htons(host->address.port),
                        .sin_addr = {anyAddress ? htonl(INADDR_LOOPBACK) : host->address.host}};
        sockaddr_in from{};
        socklen_t size = sizeof from;
        if (marker < 0 || ::connect(marker, reinterpret_cast<sockaddr*>(&own), sizeof own) != 0 ||
            getsockname(marker, reinterpret_cast<sockaddr*>(&from), &size) != 0) {
            if (marker >= 0) close(std::exchange(marker, -1));
            return;
        }
        markerAddress = {from.sin_addr.s_addr, ntohs(from.sin_port)};
    }

    /// True if ENet returned an event of a peer's.
    bool service(ENetEvent& event) {
        if (marker >= 0 && !markerSent) {
            ++markerNumber;
            markerSent = true;
            ::send(marker, &markerNumber, sizeof markerNumber, 0);
        }
        datagrams = 0;
        markerRead = false;
        servicing = this;
        const int result = enet_host_service(host, &event, 0);
        servicing = nullptr;
        // The service stops reading at a connection or a disconnection, and after a batch.
        const bool cutShort = result > 0 && event.peer && event.type != ENET_EVENT_TYPE_RECEIVE;
        readAll = result < 0 || markerRead || (!cutShort && datagrams < kDatagramsAService);
        return result > 0 && event.peer;
    }

    void endRound() {
        readAll = false;
        markerSent = false;
    }

    static int ENET_CALLBACK intercept(ENetHost* host, ENetEvent* event) {
        const Bytes datagram(host->receivedData, host->receivedDataLength);
        State* const state = servicing;
        if (!state) return holdsFragments(datagram) ? 1 : 0;
        ++state->datagrams;
        if (state->marker >= 0 && host->receivedAddress.host == state->markerAddress.host &&
            host->receivedAddress.port == state->markerAddress.port) {
            // One from an earlier round, which ended before reaching it, is passed over.
            const bool current = datagram.size() == sizeof markerNumber &&
                                 std::memcmp(datagram.data(), &state->markerNumber, sizeof markerNumber) == 0;
            if (current && event) {
                state->markerRead = true;
                *event = ENetEvent{.type = ENET_EVENT_TYPE_RECEIVE};
            }
            return 1;
        }
        return holdsFragments(datagram) ? 1 : 0;
    }

    static thread_local State* servicing;

    std::vector<int> backlogs;
    bool readAll = false;  ///< In this round of polls.
    int datagrams = 0;     ///< Of the last service.
    ENetHost* host = nullptr;
    ENetPacket* received = nullptr;
    int alarm = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    int marker = -1;
    ENetAddress markerAddress{};
    std::uint32_t markerNumber = 0;
    bool markerSent = false;
    bool markerRead = false;
};

thread_local Transport::State* Transport::State::servicing = nullptr;

Transport::Transport(std::unique_ptr<State> state) : state_(std::move(state)) {}
Transport::~Transport() = default;

std::optional<Transport::Address> Transport::resolve(const std::string& host) {
    ENetAddress address{};
    if (enet_address_set_host_ip(&address, host.c_str()) != 0 && enet_address_set_host(&address, host.c_str()) != 0) {
        return std::nullopt;
    }
    return address.host;
}

std::unique_ptr<Transport> Transport::listen(Address address, std::uint16_t port, int maxPeers, int maxPerAddress) {
    const ENetAddress own{address, port};
    auto state = std::make_unique<State>(&own, maxPeers);
    if (!state->host) return nullptr;
    state->host->duplicatePeers = maxPerAddress;
    enet_socket_set_option(state->host->socket, ENET_SOCKOPT_RCVBUF, kServerSocketBuffer);
    enet_socket_set_option(state->host->socket, ENET_SOCKOPT_SNDBUF, kServerSocketBuffer);
    state->openMarker();
    return std::unique_ptr<Transport>(new Transport(std::move(state)));
}

std::unique_ptr<Transport> Transport::connect(Address address, std::uint16_t port, std::uint32_t version) {
    const ENetAddress server{address, port};
    auto state = std::make_unique<State>(nullptr, 1);
    if (!state->host || !enet_host_connect(state->host, &server, kChannels, version)) return nullptr;
    return std::unique_ptr<Transport>(new Transport(std::move(state)));
}

std::uint16_t Transport::port() const {
    return state_->host->address.port;
}

std::optional<Transport::Event> Transport::poll() {
    enet_packet_destroy(std::exchange(state_->received, nullptr));
    ENetEvent event{};
    while (enet_host_check_events(state_->host, &event) <= 0) {
        if (state_->readAll) {
            state_->endRound();
            return std::nullopt;
        }
        if (state_->service(event)) break;
    }

    const auto peer = static_cast<Peer>(event.peer - state_->host->peers);
    if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        // ENet hears a peer only in its acknowledgements, and so pings one that streams snapshots as if it were silent.
        event.peer->lastReceiveTime = state_->host->serviceTime;
        state_->received = event.packet;
        return Event{.kind = Event::Kind::received,
                     .peer = peer,
                     .channel = static_cast<Channel>(event.channelID),
                     .bytes = {event.packet->data, event.packet->dataLength}};
    }
    if (event.type == ENET_EVENT_TYPE_DISCONNECT) return Event{Event::Kind::disconnected, peer, event.data};
    tune(*event.peer);
    return Event{Event::Kind::connected, peer, event.data};
}

void Transport::wait(std::chrono::milliseconds longest) {
    pollfd watched[] = {{state_->host->socket, POLLIN, 0}, {state_->alarm, POLLIN, 0}};
    ::poll(watched, std::size(watched), static_cast<int>(longest.count()));
    eventfd_t wakes = 0;
    if (watched[1].revents != 0) eventfd_read(state_->alarm, &wakes);
}

void Transport::wake() {
    eventfd_write(state_->alarm, 1);
}

void Transport::send(Peer peer, Channel channel, Bytes bytes) {
    const auto flags = channel == Channel::messages ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNSEQUENCED;
    ENetPacket* received = state_->received;
    const bool passOn =
        received && received->flags == flags && bytes.data() == received->data && bytes.size() == received->dataLength;
    // What a relay sends on is the packet that it received. ENet frees it once sent.
    ENetPacket* packet =
        passOn ? std::exchange(state_->received, nullptr) : enet_packet_create(bytes.data(), bytes.size(), flags);
    packet->userData = &++state_->backlogs[peer];
    packet->freeCallback = [](ENetPacket* taken) { --*static_cast<int*>(taken->userData); };
    if (enet_peer_send(&state_->host->peers[peer], static_cast<enet_uint8>(channel), packet) == 0) return;
    if (passOn) {
        state_->received = packet;  // The caller may still be reading it.
    } else {
        enet_packet_destroy(packet);
    }
}

int Transport::backlog(Peer peer) const {
    return state_->backlogs[peer];
}

void Transport::flush() {
    enet_host_flush(state_->host);
}

void Transport::disconnect(Peer peer, DisconnectCause cause) {
    enet_peer_disconnect(&state_->host->peers[peer], static_cast<enet_uint32>(cause));
}

void Transport::disconnectNow(Peer peer, DisconnectCause cause) {
    enet_peer_disconnect_now(&state_->host->peers[peer], static_cast<enet_uint32>(cause));
}

}  // namespace crumple
