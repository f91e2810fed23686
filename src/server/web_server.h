#pragma once

#include <memory>

#include "server/server_options.h"
#include "server/social_store.h"

namespace crumple {

class HttpListener;

/// The server's answers over HTTP: its clock, the redeem code and the social service. See protocol/web_api.h.
class WebServer {
public:
    /// Throws `PortTaken`.
    explicit WebServer(ServerOptions options);
    ~WebServer();

    std::uint16_t port() const;

private:
    void addSocialRoutes();

    const ServerOptions options_;
    SocialStore store_;
    std::unique_ptr<HttpListener> http_;
};

}  // namespace crumple
