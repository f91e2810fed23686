#include "app/online_services.h"

#include "engine/scene/world.h"
#include "services/notifications/desktop_notifier.h"
#include "services/settings/settings.h"

namespace crumple {
namespace {

using namespace std::chrono;

constexpr sys_seconds kVirtualStart = sys_days{2026y / January / 1} + 9h;

std::optional<sys_seconds> clockStart(bool virtualClock) {
    return settings().serverClock || !virtualClock ? settings().serverClock : kVirtualStart;
}

Social::Options socialOptions() {
    const auto& boards = settings().leaderboards;
    return {settings().socialGameId, settings().socialKey, {boards.begin(), boards.end()}};
}

}  // namespace

OnlineServices::OnlineServices(const AppOptions& options)
    : clockStart_(clockStart(options.virtualClock)),
      server_(startServer(options)),
      web_({.locateServer = [this] { return locateServer(); },
            .probeUrl = settings().probeUrl,
            .lockstep = options.virtualClock}),
      social_(socialOptions()),
      notifications_({[this] { return now(); }, options.isolated ? +[](const Notification&) {} : showOnDesktop}),
      multiplayer_({[this] { return locateServer(); }, options.virtualClock}) {}

void OnlineServices::update() {
    played_ = static_cast<std::int64_t>(gameTime().now(Pace::real));
    web_.update();
    multiplayer_.update();
    notifications_.update();
}

ServerAddress OnlineServices::locateServer() {
    if (server_) return server_->locate();
    return {settings().serverHost, settings().serverPort, settings().serverHttpPort};
}

sys_seconds OnlineServices::now() const {
    const sys_seconds unskipped =
        clockStart_ ? *clockStart_ + std::chrono::seconds(played_.load()) : ServerOptions::systemTime();
    return unskipped + std::chrono::seconds(skipped_.load());
}

std::optional<EmbeddedServer> OnlineServices::startServer(const AppOptions& options) const {
    if (!settings().serverHost.empty()) return std::nullopt;
    const Social::Options game = socialOptions();
    ServerOptions server{.dataFolder = options.dataFolder,
                         .redeem = settings().serverRedeem,
                         .clock = [this] { return now(); },
                         .gameId = game.gameId,
                         .gameKey = game.gameKey,
                         .leaderboards = game.leaderboards};
    if (!options.isolated) server.address = {kLoopback, settings().serverPort, settings().serverHttpPort};
    // A match that is played as fast as the machine can would look like a flood.
    if (options.virtualClock) server.messagesPerSecond = std::numeric_limits<int>::max();
    return std::optional<EmbeddedServer>(std::in_place, std::move(server));
}

}  // namespace crumple
