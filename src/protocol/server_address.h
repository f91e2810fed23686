#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace crumple {

constexpr const char* kLoopback = "127.0.0.1";

/// Where a game server listens: UDP for its rooms and TCP for its web answers.
struct ServerAddress {
    std::string host = kLoopback;
    std::uint16_t port = 0;
    std::uint16_t httpPort = 0;
};

/// Asked before each contact, which is when a game whose neighbour was hosting notices that it has to take over.
using LocateServer = std::function<ServerAddress()>;

}  // namespace crumple
