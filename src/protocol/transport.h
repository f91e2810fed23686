#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "protocol/wire.h"

namespace crumple {

/// Messages arrive once and in order. A snapshot may be lost or overtaken, and holds nothing up.
enum class Channel { messages, snapshots };

/// One UDP socket and its connections: ENet, with the limits that make it safe to face strangers.
class Transport {
public:
    /// A connection's slot, below the `maxPeers` of its transport. A later connection may reuse it.
    using Peer = int;
    using Address = std::uint32_t;  ///< IPv4.

    struct Event {
        enum class Kind { connected, received, disconnected };

        Kind kind;
        Peer peer;
        std::uint32_t data;  ///< The caller's protocol version, or a `DisconnectCause`.
        Channel channel;
        Bytes bytes;  ///< Valid until the next `poll`, or in `drain`, until `each` returns.
    };

    static constexpr int kMostPeers = 4095;

    /// Blocks while a name is looked up.
    static std::optional<Address> resolve(const std::string& host);
    /// Null if the port is taken.
    static std::unique_ptr<Transport> listen(Address address, std::uint16_t port, int maxPeers, int maxPerAddress);
    /// A transport whose only peer, 0, is on its way to the server. Null if there is no socket to be had.
    static std::unique_ptr<Transport> connect(Address address, std::uint16_t port,
                                              std::uint32_t version = kProtocolVersion);
    ~Transport();

    std::uint16_t port() const;

    /// Never blocks. Call it until it returns nothing: each such round reads what has arrived by its start.
    std::optional<Event> poll();
    /// For a server: hands `each` what `poll` would return, at most `most` events. A snapshot that a peer sent on its
    /// own is handed over as soon as it is read, and what `send` passes on of it there goes out at once. False if no
    /// datagram arrived.
    bool drain(int most, const std::function<void(const Event&)>& each);
    /// Blocks until a datagram arrives, the time is up or another thread calls `wake`.
    void wait(std::chrono::milliseconds longest);
    void wake();

    /// The bytes of the event that `poll` returned last go on as the packet that brought them, without a copy.
    void send(Peer peer, Channel channel, Bytes bytes);
    /// How many packets the peer has yet to take.
    int backlog(Peer peer) const;
    /// Costs nothing when nothing has been queued since the last.
    void flush();

    /// Keeps telling the peer why until it has heard; `poll` then reports it disconnected.
    void disconnect(Peer peer, DisconnectCause cause);
    /// Tells the peer once, and forgets it without an event.
    void disconnectNow(Peer peer, DisconnectCause cause);

private:
    struct State;
    explicit Transport(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};

}  // namespace crumple
