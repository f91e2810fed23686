#pragma once

#include <memory>

#include "server/server_options.h"

namespace crumple {

class GameServer;

/// The server inside a game. Of the games on one machine, the one that holds the ports hosts and the others use it.
class EmbeddedServer {
public:
    explicit EmbeddedServer(ServerOptions options);
    ~EmbeddedServer();

    /// Where the server is, after starting it here if no other game has the ports. Either way it takes a moment only.
    ServerAddress locate();
    bool hosting() const { return server_ != nullptr; }
    /// Switched off, it stops hosting and does not start again.
    void setEnabled(bool enabled);

private:
    ServerOptions options_;
    std::unique_ptr<GameServer> server_;
    bool enabled_ = true;
};

}  // namespace crumple
