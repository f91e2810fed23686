/*
 * Hosts a `GameServer` inside this process if its ports can be bound, and otherwise hands out the
 * last address it knew, where another process may be hosting.
 */
#include "server/embedded_server.h"

#include "engine/base/log.h"
#include "server/game_server.h"
#include "server/port_taken.h"

namespace crumple {

EmbeddedServer::EmbeddedServer(ServerOptions options) : options_(std::move(options)) {
    locate();
}

EmbeddedServer::~EmbeddedServer() = default;

ServerAddress EmbeddedServer::locate() {
    if (enabled_ && !server_) {
        try {
            server_ = std::make_unique<GameServer>(options_);
            // Keeps the ports really bound, so hosting again after being switched off asks for the
            // same ones even if 0 was configured.
            options_.address = server_->address();
            logDebug("hosting the server on ports {} and {}", options_.address.port, options_.address.httpPort);
        } catch (const PortTaken& taken) {
            logDebug("using another game's server: {}", taken.what());
        }
    }
    return options_.address;
}

void EmbeddedServer::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) server_.reset();
}

}  // namespace crumple
