#pragma once

#include <netinet/in.h>

#include <chrono>
#include <thread>
#include <vector>

#include "bench/relay_load.h"

namespace crumple {

/// The least that a relay can do: once a tick, read each datagram that has arrived, and send it to the sender's
/// partner, with a system call for each as the server makes.
class BareRelay final : public RelayLoad {
public:
    BareRelay(int matches, std::chrono::microseconds tick);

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
    void receive(int player, const std::function<void(Bytes)>& each) override;
    void forward(std::stop_token stop) const;

    const std::chrono::microseconds tick_;
    Socket relay_{INADDR_LOOPBACK};
    std::vector<Socket> players_;
    std::vector<const Socket*> partnerByPort_;
    std::jthread thread_;
};

}  // namespace crumple
