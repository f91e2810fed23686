/*
 * Carries datagrams between paired players over loopback UDP. The constructor maps each player's
 * port to its partner, then starts a thread that drains the relay's socket once a tick, while send
 * and receive work on the players' own sockets.
 */
#include "bench/bare_relay.h"

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace crumple {
namespace {

// One slot for each 16-bit value, so sin_port can be an index as it stands, in network byte order.
constexpr int kPorts = 1 << 16;
/// As large as the game server's.
constexpr int kSocketBuffer = 4 * 1024 * 1024;

using Datagram = std::array<std::uint8_t, kLargestMessage>;

}  // namespace

BareRelay::Socket::Socket(in_addr_t own) : handle(socket(AF_INET, SOCK_DGRAM, 0)) {
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(own);
    socklen_t size = sizeof address;
    auto* bound = reinterpret_cast<sockaddr*>(&address);
    if (bind(handle, bound, size) != 0 || getsockname(handle, bound, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot open a socket");
    }
    // A socket bound to any address has no destination to send to, so loopback replaces it beside
    // the port that getsockname reported.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
}

BareRelay::Socket::~Socket() {
    close(handle);
}

void BareRelay::Socket::sendTo(const Socket& other, Bytes bytes) const {
    sendto(handle, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&other.address), sizeof address);
}

BareRelay::BareRelay(int matches, std::chrono::microseconds tick)
    : RelayLoad(matches), tick_(tick), players_(players()), partnerByPort_(kPorts) {
    setsockopt(relay_.handle, SOL_SOCKET, SO_RCVBUF, &kSocketBuffer, sizeof kSocketBuffer);
    for (int player = 0; player < players(); ++player) {
        // Flipping the lowest bit pairs 0 with 1 and 2 with 3. The pointers need players_ never to
        // reallocate.
        partnerByPort_[players_[player].address.sin_port] = &players_[player ^ 1];
    }
    // Started last, since the thread reads the table without a lock.
    thread_ = std::jthread([this](std::stop_token stop) { forward(stop); });
}

void BareRelay::send(int player, Bytes snapshot) {
    players_[player].sendTo(relay_, snapshot);
}

void BareRelay::receive(int player, const std::function<void(Bytes)>& each) {
    Datagram datagram;
    for (ssize_t size = 0;
         (size = recv(players_[player].handle, datagram.data(), datagram.size(), MSG_DONTWAIT)) > 0;) {
        each(Bytes(datagram).first(size));
    }
}

void BareRelay::forward(std::stop_token stop) const {
    pthread_setname_np(pthread_self(), "bare-relay");
    Datagram datagram;
    while (!stop.stop_requested()) {
        const auto tick = std::chrono::steady_clock::now();
        sockaddr_in sender{};
        socklen_t senderSize = sizeof sender;
        for (ssize_t size = 0; (size = recvfrom(relay_.handle, datagram.data(), datagram.size(), MSG_DONTWAIT,
                                                reinterpret_cast<sockaddr*>(&sender), &senderSize)) > 0;) {
            // A port that belongs to no player has a null slot, and its datagram is dropped.
            if (const Socket* partner = partnerByPort_[sender.sin_port]) {
                relay_.sendTo(*partner, Bytes(datagram).first(size));
            }
        }
        // Counted from the tick's start, so forwarding time does not lengthen the period.
        std::this_thread::sleep_until(tick + tick_);
    }
}

}  // namespace crumple
