#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <thread>
#include <vector>

#include "engine/base/random.h"

namespace crumple {

/// A bad link on loopback, for one client: what is sent to `port()` reaches the server late, out of order or not at
/// all, and so do the answers.
class UdpRelay {
public:
    struct Link {
        int delay = 0;   ///< Milliseconds, each way.
        int jitter = 0;  ///< Up to this many more or fewer.
        float loss = 0;
    };

    UdpRelay(std::uint16_t serverPort, Link link) : server_(loopback(serverPort)), link_(link) {
        sockaddr_in own = loopback(0);
        socklen_t size = sizeof own;
        ensure(bind(socket_, generic(own), size) == 0 && getsockname(socket_, generic(own), &size) == 0, "no port");
        port_ = ntohs(own.sin_port);
        thread_ = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) relay();
            close(socket_);
        });
    }

    std::uint16_t port() const { return port_; }
    /// From now on nothing gets through, as if the client had been killed.
    void cut() { cut_ = true; }

private:
    using Clock = std::chrono::steady_clock;

    struct Datagram {
        sockaddr_in to;
        std::vector<char> bytes;
    };

    static sockaddr_in loopback(std::uint16_t port) { return {AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}}; }
    static sockaddr* generic(sockaddr_in& address) { return reinterpret_cast<sockaddr*>(&address); }

    void relay() {
        pollfd watched{socket_, POLLIN, 0};
        if (poll(&watched, 1, 1) > 0) take();
        while (!held_.empty() && held_.begin()->first <= Clock::now()) {
            Datagram& due = held_.begin()->second;
            sendto(socket_, due.bytes.data(), due.bytes.size(), 0, generic(due.to), sizeof due.to);
            held_.erase(held_.begin());
        }
    }

    void take() {
        char bytes[2048];
        sockaddr_in from{};
        socklen_t fromSize = sizeof from;
        const ssize_t size = recvfrom(socket_, bytes, sizeof bytes, 0, generic(from), &fromSize);
        if (size <= 0 || cut_ || chance_.real() < link_.loss) return;
        const bool isAnswer = from.sin_port == server_.sin_port;
        if (!isAnswer) client_ = from;
        const std::chrono::milliseconds delay(link_.delay + chance_.integer(-link_.jitter, link_.jitter));
        held_.emplace(Clock::now() + delay, Datagram{isAnswer ? client_ : server_, {bytes, bytes + size}});
    }

    int socket_ = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    std::uint16_t port_ = 0;
    sockaddr_in server_;
    sockaddr_in client_{};
    Link link_;
    Random chance_{1};
    std::atomic<bool> cut_ = false;
    std::multimap<Clock::time_point, Datagram> held_;
    std::jthread thread_;
};

}  // namespace crumple
