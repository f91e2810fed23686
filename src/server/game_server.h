#pragma once

#include "server/room_server.h"
#include "server/web_server.h"

namespace crumple {

/// The whole server, which runs on its own threads for as long as it exists. Throws `PortTaken`.
class GameServer {
public:
    explicit GameServer(const ServerOptions& options) : host_(options.address.host), rooms_(options), web_(options) {}

    /// With the ports that it really got.
    ServerAddress address() const { return {host_, rooms_.port(), web_.port()}; }

private:
    std::string host_;
    /// First, because of two servers that start together exactly one gets the UDP port.
    RoomServer rooms_;
    WebServer web_;
};

}  // namespace crumple
