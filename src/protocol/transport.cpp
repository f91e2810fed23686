#include "protocol/transport.h"

#include <enet/enet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <functional>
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
/// How often a server that has nothing for ENet still lets it see to resends, pings and timeouts.
constexpr auto kHousekeeping = std::chrono::milliseconds(20);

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

/// ENet's service goes through every slot before it reads and again after, and every datagram it reads becomes a
/// packet, an event and, to pass it on, a queued command that a flush sends after another walk through every slot.
/// With a thousand connections, that costs more than the round's datagrams themselves. So while a server drains its
/// transport, a datagram that holds nothing but one snapshot from a connected peer is dealt with as ENet would deal
/// with it, and handed over at once; what is passed on of it goes straight out, in the form ENet gives it.
///
/// A round that brings nothing else, with nothing queued, is read without ENet, which is serviced only every
/// `kHousekeeping` for its resends, pings and timeouts. The first datagram that ENet has to see is held, and ENet is
/// serviced: what it reads waits behind the held one, up to a marker that the transport sent itself, after which it
/// reads on by itself, so that ENet's reading ends where the round's datagrams do, before its second walk. Whatever
/// ENet sees, it sees in the order it came.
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

    /// A socket that reaches the host's own, for the marker. Without one, ENet is serviced every round.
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

    bool fromMarker() const {
        return marker >= 0 && host->receivedAddress.host == markerAddress.host &&
               host->receivedAddress.port == markerAddress.port;
    }

    /// Whether this round needs ENet's service, and its walk through every slot.
    bool enetDue() const {
        return marker < 0 || held || enetHasWork || !enet_list_empty(&host->dispatchQueue) ||
               Clock::now() >= nextService;
    }

    /// Reads and hands over lone snapshots without ENet, until there are none left, the budget is spent or a datagram
    /// that ENet has to read is held for it.
    void readAlone() {
        host->serviceTime = enet_time_get();
        while (budget > 0 && readNext()) {
            --budget;
            if (fromMarker() || handAlone(receivedBytes(*host)) || holdsFragments(receivedBytes(*host))) continue;
            hold();
            return;
        }
    }

    /// Keeps the datagram that was read last for ENet, which reads a datagram of its own before it sees it: the marker.
    void hold() {
        Held& kept = helds[next];
        kept.size = host->receivedDataLength;
        std::memcpy(kept.bytes.data(), host->receivedData, kept.size);
        kept.address = host->receivedAddress;
        held = true;
    }

    /// Puts the datagram held in place of the one that ENet has read, which is held in turn unless it is the marker.
    void swapHeld() {
        const Held& given = helds[next];
        next = 1 - next;
        const bool keep = !fromMarker() && !holdsFragments(receivedBytes(*host));
        if (keep) hold();
        held = keep;
        host->receivedData = const_cast<std::uint8_t*>(given.bytes.data());
        host->receivedDataLength = given.size;
        host->receivedAddress = given.address;
    }

    /// True if ENet returned an event of a peer's.
    bool service(ENetEvent& event) {
        if (held) ::send(marker, &kMarker, sizeof kMarker, 0);
        nextService = Clock::now() + kHousekeeping;
        datagrams = 0;
        readOn = false;
        servicing = this;
        const int result = enet_host_service(host, &event, 0);
        servicing = nullptr;
        // The service stops reading at a connection or a disconnection, and after a batch.
        const bool cutShort = result > 0 && event.peer && event.type != ENET_EVENT_TYPE_RECEIVE;
        readAll = result < 0 || readOn || (!cutShort && datagrams < kDatagramsAService);
        return result > 0 && event.peer;
    }

    void endRound() { readAll = false; }

    static Bytes receivedBytes(const ENetHost& host) { return {host.receivedData, host.receivedDataLength}; }

    static int ENET_CALLBACK intercept(ENetHost* host, ENetEvent* event) {
        State* const state = servicing;
        if (!state) return holdsFragments(receivedBytes(*host)) ? 1 : 0;
        ++state->datagrams;
        ++state->read;
        if (!state->each || !event) return state->toEnet(receivedBytes(*host));
        if (state->held) {
            // What came in while a datagram was held waits behind it, up to the marker.
            state->swapHeld();
            state->enetHasWork = true;
            return 0;
        }
        do {
            --state->budget;
            const Bytes datagram = receivedBytes(*host);
            if (!state->fromMarker() && !state->handAlone(datagram) && !holdsFragments(datagram)) {
                state->enetHasWork = true;
                return 0;
            }
        } while (state->budget > 0 && state->readNext());
        // An event of no peer's ends the service before its second walk.
        state->readOn = true;
        *event = ENetEvent{.type = ENET_EVENT_TYPE_RECEIVE};
        return 1;
    }

    int toEnet(Bytes datagram) {
        if (holdsFragments(datagram)) return 1;
        enetHasWork = true;
        return 0;
    }

    /// Reads the next datagram where ENet reads its own. False if there is none.
    bool readNext() {
        for (;;) {
            sockaddr_in from{};
            socklen_t size = sizeof from;
            // With `MSG_TRUNC`, the size of a datagram too large for the buffer is its own, and it is passed over.
            const ssize_t length = recvfrom(host->socket, host->packetData[0], sizeof host->packetData[0],
                                            MSG_DONTWAIT | MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &size);
            if (length <= 0) return false;
            if (static_cast<std::size_t>(length) > sizeof host->packetData[0]) continue;
            host->receivedAddress = {from.sin_addr.s_addr, ntohs(from.sin_port)};
            host->receivedData = host->packetData[0];
            host->receivedDataLength = static_cast<std::size_t>(length);
            host->totalReceivedData += static_cast<enet_uint32>(length);
            ++host->totalReceivedPackets;
            ++read;
            return true;
        }
    }

    /// If the datagram holds one snapshot alone from a connected peer, whose header and command take exactly as much
    /// room as those of a snapshot sent on, hands it over, or drops it where ENet would, and returns true. ENet checks
    /// the sender's address and session and passes each unsequenced group once; so does this. A datagram from a peer
    /// with events still to hand over goes to ENet, to keep them in order.
    bool handAlone(Bytes datagram) {
        if (datagram.size() <= kLoneHead) return false;
        const unsigned word = wordAt(datagram.data());
        const unsigned slot = word & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
        if ((word & ENET_PROTOCOL_HEADER_FLAG_MASK) != 0 || slot >= host->peerCount) return false;
        ENetPeer& peer = host->peers[slot];
        const std::uint8_t* command = datagram.data() + kHeaderSize;
        const std::size_t length = wordAt(command + offsetof(ENetProtocolSendUnsequenced, dataLength));
        if (peer.state != ENET_PEER_STATE_CONNECTED || (peer.flags & ENET_PEER_FLAG_NEEDS_DISPATCH) != 0 ||
            peer.address.host != host->receivedAddress.host || peer.address.port != host->receivedAddress.port ||
            (word & ENET_PROTOCOL_HEADER_SESSION_MASK) >> ENET_PROTOCOL_HEADER_SESSION_SHIFT !=
                peer.incomingSessionID ||
            command[0] != kLoneCommand || command[1] != kSnapshotChannel || kSnapshotChannel >= peer.channelCount ||
            length != datagram.size() - kLoneHead || length > host->maximumPacketSize) {
            return false;
        }
        peer.incomingDataTotal += static_cast<enet_uint32>(datagram.size());
        if (!firstOfGroup(peer, wordAt(command + offsetof(ENetProtocolSendUnsequenced, unsequencedGroup)))) return true;
        // ENet hears a peer only in its acknowledgements, and so pings one that streams snapshots as if it were silent.
        peer.lastReceiveTime = host->serviceTime;
        lone = host->receivedData + kLoneHead;
        loneSize = length;
        (*each)(Event{.kind = Event::Kind::received,
                      .peer = static_cast<Peer>(slot),
                      .channel = Channel::snapshots,
                      .bytes = {lone, loneSize}});
        lone = nullptr;
        return true;
    }

    /// ENet's window over the groups of unsequenced commands, which lets each group through once.
    static bool firstOfGroup(ENetPeer& peer, std::uint32_t group) {
        const std::uint32_t index = group % ENET_PEER_UNSEQUENCED_WINDOW_SIZE;
        if (group < peer.incomingUnsequencedGroup) group += 0x10000;
        constexpr std::uint32_t kAhead = ENET_PEER_FREE_UNSEQUENCED_WINDOWS * ENET_PEER_UNSEQUENCED_WINDOW_SIZE;
        if (group >= peer.incomingUnsequencedGroup + kAhead) return false;
        group &= 0xFFFF;
        enet_uint32& bits = peer.unsequencedWindow[index / 32];
        const enet_uint32 bit = 1u << index % 32;
        if (group - index != peer.incomingUnsequencedGroup) {
            peer.incomingUnsequencedGroup = static_cast<enet_uint16>(group - index);
            std::memset(peer.unsequencedWindow, 0, sizeof peer.unsequencedWindow);
        } else if ((bits & bit) != 0) {
            return false;
        }
        bits |= bit;
        return true;
    }

    /// Sends the snapshot being handed over to the peer, as ENet would send it alone: it writes the header over the
    /// one that the snapshot came with. False if ENet has to send it.
    bool sendLone(Peer to) {
        ENetPeer& peer = host->peers[to];
        // What ENet would split. Most snapshots fit any connection's, and need not read the peer's.
        constexpr std::size_t kRoomBesideFragment = sizeof(ENetProtocolHeader) + sizeof(ENetProtocolSendFragment);
        constexpr std::size_t kFitsAny = ENET_PROTOCOL_MINIMUM_MTU - kRoomBesideFragment;
        if (peer.state != ENET_PEER_STATE_CONNECTED || kSnapshotChannel >= peer.channelCount ||
            (loneSize > kFitsAny && loneSize > peer.mtu - kRoomBesideFragment)) {
            return false;
        }
        ++peer.outgoingUnsequencedGroup;
        std::uint8_t* head = lone - kLoneHead;
        const unsigned session = peer.outgoingPeerID < ENET_PROTOCOL_MAXIMUM_PEER_ID
                                     ? unsigned{peer.outgoingSessionID} << ENET_PROTOCOL_HEADER_SESSION_SHIFT
                                     : 0;
        putWord(head, peer.outgoingPeerID | session);
        std::uint8_t* command = head + kHeaderSize;
        command[0] = kLoneCommand;
        command[1] = kSnapshotChannel;
        putWord(command + offsetof(ENetProtocolCommandHeader, reliableSequenceNumber), 0);
        putWord(command + offsetof(ENetProtocolSendUnsequenced, unsequencedGroup), peer.outgoingUnsequencedGroup);
        putWord(command + offsetof(ENetProtocolSendUnsequenced, dataLength), static_cast<unsigned>(loneSize));
        const sockaddr_in address{
            .sin_family = AF_INET, .sin_port = htons(peer.address.port), .sin_addr = {peer.address.host}};
        const std::size_t size = kLoneHead + loneSize;
        // Counted before it goes, while the peer and the host are still in the cache: the system call evicts them.
        peer.outgoingDataTotal += static_cast<enet_uint32>(size - kHeaderSize);
        peer.lastSendTime = host->serviceTime;
        host->totalSentData += static_cast<enet_uint32>(size);
        ++host->totalSentPackets;
        // A full socket buffer loses the snapshot, as it would lose ENet's.
        ::sendto(host->socket, head, size, MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        return true;
    }

    static unsigned wordAt(const std::uint8_t* at) { return unsigned{at[0]} << 8 | at[1]; }
    static void putWord(std::uint8_t* at, unsigned word) {
        at[0] = static_cast<std::uint8_t>(word >> 8);
        at[1] = static_cast<std::uint8_t>(word);
    }

    /// A header without the sent time, which only datagrams with reliable commands carry, and no checksum.
    static constexpr std::size_t kHeaderSize = offsetof(ENetProtocolHeader, sentTime);
    static constexpr std::size_t kLoneHead = kHeaderSize + sizeof(ENetProtocolSendUnsequenced);
    static constexpr std::uint8_t kLoneCommand =
        int{ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED} | ENET_PROTOCOL_COMMAND_FLAG_UNSEQUENCED;
    static constexpr std::uint8_t kSnapshotChannel = static_cast<std::uint8_t>(Channel::snapshots);

    using Clock = std::chrono::steady_clock;
    struct Held {
        std::array<std::uint8_t, ENET_PROTOCOL_MAXIMUM_MTU> bytes;
        std::size_t size = 0;
        ENetAddress address{};
    };
    static constexpr std::uint8_t kMarker = 0;

    static thread_local State* servicing;

    std::vector<int> backlogs;
    bool readAll = false;  ///< In this round of polls.
    int datagrams = 0;     ///< That ENet read in the last service.
    int read = 0;          ///< Datagrams, whoever read them, since the drain began.
    bool readOn = false;   ///< The last service read on until nothing was left, or the budget.
    /// Whether ENet has anything to send that a service has not: a flush without is a walk for nothing.
    bool enetHasWork = false;
    ENetHost* host = nullptr;
    ENetPacket* received = nullptr;
    int alarm = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // While draining.
    const std::function<void(const Event&)>* each = nullptr;
    int budget = 0;
    std::uint8_t* lone = nullptr;  ///< The snapshot being handed over, inside ENet's buffer.
    std::size_t loneSize = 0;
    Clock::time_point nextService;
    int marker = -1;
    ENetAddress markerAddress{};
    bool held = false;
    std::array<Held, 2> helds;  ///< The one held, and the one that ENet reads from.
    int next = 0;               ///< Which one is held.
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

bool Transport::drain(int most, const std::function<void(const Event&)>& each) {
    state_->each = &each;
    state_->budget = most;
    state_->read = 0;
    if (!state_->enetDue()) state_->readAlone();
    if (state_->enetDue()) {
        while (state_->budget > 0) {
            const auto event = poll();
            if (!event) break;
            --state_->budget;
            each(*event);
        }
    }
    state_->each = nullptr;
    state_->endRound();
    return state_->read > 0;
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
    if (state_->lone && bytes.data() == state_->lone && bytes.size() == state_->loneSize &&
        channel == Channel::snapshots && state_->sendLone(peer)) {
        return;
    }
    state_->enetHasWork = true;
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
    if (std::exchange(state_->enetHasWork, false)) enet_host_flush(state_->host);
}

void Transport::disconnect(Peer peer, DisconnectCause cause) {
    state_->enetHasWork = true;
    enet_peer_disconnect(&state_->host->peers[peer], static_cast<enet_uint32>(cause));
}

void Transport::disconnectNow(Peer peer, DisconnectCause cause) {
    enet_peer_disconnect_now(&state_->host->peers[peer], static_cast<enet_uint32>(cause));
}

}  // namespace crumple
