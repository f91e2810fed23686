#pragma once

#include <httplib.h>

#include <thread>

namespace crumple {

/// An HTTP server on threads of its own that answers one small, prompt request per connection. On its own the library
/// would read lines, headers and chunked bodies of any length, for as long as a client cared to trickle them.
class HttpListener final : public httplib::Server {
public:
    /// Throws `PortTaken`.
    HttpListener(const std::string& host, std::uint16_t port);
    ~HttpListener() override;

    /// Call once the routes are set.
    void start();
    std::uint16_t port() const { return port_; }

private:
    bool process_and_close_socket(socket_t socket) override;

    std::uint16_t port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::jthread thread_;
};

}  // namespace crumple
