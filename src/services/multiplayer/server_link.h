#pragma once

#include <future>

#include "protocol/messages.h"
#include "protocol/server_address.h"
#include "protocol/snapshot.h"
#include "protocol/transport.h"

namespace crumple {

/// One connection to the room server, from looking up its name to its end. It passes on only what is well formed.
class ServerLink {
public:
    struct Listener {
        std::function<void(ToGame)> message;
        std::function<void(const Snapshot&)> snapshot;
    };

    explicit ServerLink(const ServerAddress& server);
    ~ServerLink();

    void send(ToServer message);
    void send(const Snapshot& snapshot);

    /// Takes in what has arrived, without waiting.
    void poll(const Listener& listener);
    /// The same, but waits until the server has answered everything that was sent.
    void settle(const Listener& listener);
    /// Set once the connection is over.
    std::optional<DisconnectCause> end() const { return end_; }

private:
    void finishLookup();
    void receive(const Transport::Event& event, const Listener& listener);

    std::uint16_t port_;
    std::future<std::optional<Transport::Address>> lookup_;
    std::unique_ptr<Transport> transport_;
    std::chrono::steady_clock::time_point connectBy_;
    bool welcomed_ = false;
    bool unanswered_ = false;
    std::optional<DisconnectCause> end_;
};

}  // namespace crumple
