#pragma once

#include <netinet/in.h>

#include <thread>
#include <vector>

#include "bench/relay_load.h"

namespace crumple {

/// The least that a relay can do: read a datagram, and send it to the sender's partner.
class BareRelay final : public RelayLoad {
public:
    BareRelay();

private:
    struct Socket {
        /// Bound to `own`, and reached at the loopback address. A player's is bound as the game's are, to any address,
        /// which costs the kernel a second look-up for each datagram that reaches it.
        explicit Socket(in_addr_t own = INADDR_ANY);
        Socket(const Socket&) = delete;
        ~Socket();
        void sendTo(const Socket& other, Bytes bytes) const;

        int handle;
        sockaddr_in address{};
    };

    void send(int player, Bytes snapshot) override;
    int receive(int player) override;
    void forward(std::stop_token stop) const;

    Socket relay_{INADDR_LOOPBACK};
    std::vector<Socket> players_;
    std::vector<const Socket*> partnerByPort_;
    std::jthread thread_;
};

}  // namespace crumple
