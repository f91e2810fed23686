#pragma once

#include <atomic>

#include "app/app_options.h"
#include "server/embedded_server.h"
#include "services/multiplayer/multiplayer.h"
#include "services/notifications/notifications.h"
#include "services/social/social.h"

namespace crumple {

/// The services that reach beyond the game, and the server that they reach if the settings name no other. They need the
/// settings, the preferences and the world.
class OnlineServices {
public:
    explicit OnlineServices(const AppOptions& options);

    /// Before the engine's frame: web answers, network messages and notifications.
    void update();

    /// Moves the embedded server's clock, and the notifications', on.
    void skipTime(std::chrono::seconds time) { skipped_ += time.count(); }

private:
    ServerAddress locateServer();
    std::chrono::sys_seconds now() const;
    std::optional<EmbeddedServer> startServer(const AppOptions& options) const;

    // The clock, which the server's threads read too.
    const std::optional<std::chrono::sys_seconds> clockStart_;
    std::atomic<std::int64_t> played_ = 0;
    std::atomic<std::int64_t> skipped_ = 0;

    std::optional<EmbeddedServer> server_;
    WebClient web_;
    Social social_;
    Notifications notifications_;
    Multiplayer multiplayer_;
};

}  // namespace crumple
