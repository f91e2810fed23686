#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/current.h"
#include "engine/base/ref.h"
#include "engine/scene/routine.h"
#include "protocol/server_address.h"

namespace crumple {

struct WebAnswer {
    int status = 0;  ///< The HTTP status; 0 if no whole answer came in time, or if it was too large.
    std::string text;

    bool networkError() const { return status == 0; }
    bool succeeded() const { return status / 100 == 2; }
};

/// HTTP requests that never hold up a frame. Answers arrive at the start of a later one.
///
///     Routine TimeManager::getTime() {
///         WebAnswer answer;
///         co_await web().fetch(_url, answer);  // _url = web().serverUrl(kTimePath), from protocol/web_api.h
///         if (!answer.succeeded()) co_return;
class WebClient : public Current<WebClient> {
public:
    using Handler = std::function<void(const WebAnswer&)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        LocateServer locateServer;
        std::string probeUrl;  ///< By default the game server's root.
        float timeout = 8;     ///< In seconds, for a whole request.
        /// For a virtual clock: `update` waits for every answer and gives them out in order, so a replay is exact.
        bool lockstep = false;
    };

    explicit WebClient(Options options);
    ~WebClient();

    /// The address of a path, such as `kTimePath`, on the game server.
    std::string serverUrl(std::string_view path) const;
    /// Any HTTP answer from here means that there is a network.
    std::string probeUrl() const;

    /// A GET for a routine to await. If the routine ends first, the request goes with it.
    Routine fetch(const std::string& url, WebAnswer& answer);
    /// The handler goes with its owner, so it may capture the owner's `this`.
    void get(Referable& owner, const std::string& url, Handler handler);
    void post(Referable& owner, const std::string& url, const Form& form, Handler handler);

    void update();

private:
    class Transfer;
    struct CloseMulti {
        void operator()(void* multi) const;
    };

    Routine awaitAnswer(std::string url, WebAnswer& answer);
    /// Does whatever needs no waiting, and tells whether a transfer is still under way.
    bool advanceTransfers();
    void deliverAnswers();

    Options options_;
    std::unique_ptr<void, CloseMulti> multi_;
    std::vector<std::unique_ptr<Transfer>> transfers_;
};

inline WebClient& web() {
    return WebClient::current();
}

}  // namespace crumple
