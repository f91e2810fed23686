#include "server/http_listener.h"

#include <poll.h>

#include "engine/base/log.h"
#include "protocol/web_api.h"
#include "server/port_taken.h"

namespace crumple {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kWorkers = 8;
constexpr auto kRequestTime = 3s;
constexpr auto kLingerTime = 200ms;
constexpr int kStopCheckMilliseconds = 10;

/// A connection that seems to end once it has used up its bytes or its time.
class BoundedStream final : public httplib::Stream {
public:
    BoundedStream(socket_t socket, const std::atomic<bool>& stopping) : socket_(socket), stopping_(stopping) {}
    ~BoundedStream() override {
        // Closing on unread bytes resets the connection, and the client would never see why it was refused.
        shutdown(socket_, SHUT_WR);
        deadline_ = Clock::now() + kLingerTime;
        while (filled_ == buffer_.size() && is_readable() && recv(socket_, buffer_.data(), buffer_.size(), 0) > 0) {
        }
        close(socket_);
    }

    bool is_readable() const override {
        pollfd watched{socket_, POLLIN, 0};
        while (!stopping_ && Clock::now() < deadline_) {
            if (poll(&watched, 1, kStopCheckMilliseconds) > 0) return true;
        }
        return false;
    }
    bool is_writable() const override { return true; }

    ssize_t read(char* into, size_t size) override {
        if (taken_ == filled_ && filled_ < buffer_.size() && is_readable()) {
            filled_ += std::max<ssize_t>(recv(socket_, buffer_.data() + filled_, buffer_.size() - filled_, 0), 0);
        }
        size = std::min(size, filled_ - taken_);
        std::copy_n(buffer_.data() + taken_, size, into);
        taken_ += size;
        return static_cast<ssize_t>(size);
    }
    /// Every answer fits the socket's own buffer.
    ssize_t write(const char* from, size_t size) override {
        return send(socket_, from, size, MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return socket_; }

private:
    socket_t socket_;
    const std::atomic<bool>& stopping_;
    Clock::time_point deadline_ = Clock::now() + kRequestTime;
    std::array<char, kLargestWebRequest> buffer_;
    std::size_t filled_ = 0;
    std::size_t taken_ = 0;
};

}  // namespace

HttpListener::HttpListener(const std::string& host, std::uint16_t port) {
    new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
    set_tcp_nodelay(true);
    set_payload_max_length(kLargestWebRequest);
    // The library's default, SO_REUSEPORT, would let two servers share the port.
    set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        fcntl(socket, F_SETFD, FD_CLOEXEC);
    });
    // A few compressed bytes can stand for very many.
    set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
        if (!request.has_header("Content-Encoding")) return HandlerResponse::Unhandled;
        response.status = 415;
        return HandlerResponse::Handled;
    });

    const int bound = port == 0 ? bind_to_any_port(host) : bind_to_port(host, port) ? port : -1;
    if (bound < 0) throw PortTaken(fmt::format("TCP port {} of {} is taken or cannot be used", port, host));
    port_ = static_cast<std::uint16_t>(bound);
    // The library queues five connections, and the report of one round makes fifteen.
    ::listen(svr_sock_, SOMAXCONN);
}

HttpListener::~HttpListener() {
    stopping_ = true;
    // Unlike `stop`, this also works before the thread has begun to listen.
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    shutdown(listening, SHUT_RDWR);
    if (thread_.joinable()) thread_.join();
    close(listening);
}

void HttpListener::start() {
    thread_ = std::jthread([this] { listen_after_bind(); });
}

bool HttpListener::process_and_close_socket(socket_t socket) {
    BoundedStream stream(socket, stopping_);
    bool closed = false;
    try {
        return process_request(stream, /*close_connection=*/true, closed,
                               [](httplib::Request& request) { request.ranges.clear(); });
    } catch (const std::exception& error) {
        logWarning("dropped a web request: {}", error.what());
        return false;
    }
}

}  // namespace crumple
