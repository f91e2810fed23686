/*
 * Answers HTTP requests in plain text: a greeting, the time, the redeem code and the social calls.
 * Each handler is wrapped by `answering()`, which makes a returned string the body and a thrown
 * `Rejection` an error status, so a route just returns or throws. Social routes check the game,
 * key and player before their own fields, then call the store. Handlers may run on several
 * threads: they only read the constant options, and the store does its own locking.
 */
#include "server/web_server.h"

#include <fmt/chrono.h>

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "server/http_listener.h"

namespace crumple {
namespace {

using httplib::Request;
using httplib::Response;

constexpr const char* kPlainText = "text/plain";

enum Status { kBadRequest = 400, kForbidden = 403, kNotFound = 404, kServerError = 500 };

/// Thrown by a route to answer with an error.
struct Rejection {
    Status status;
    const char* reason;
};

// `T` follows from the bounds, so int bounds parse an int and float bounds a float. The bounds
// themselves are accepted.
template <class T>
T numberIn(const Request& request, const char* field, T least, T most) {
    const auto number = parseNumber<T>(request.get_param_value(field));
    if (!number || *number < least || *number > most)
        throw Rejection{kBadRequest, "a number is missing or out of range"};
    return *number;
}

// The order decides the error: a wrong key gets 403 even when the player's id is bad too, which
// alone would get 400.
std::string playerOf(const Request& request, const ServerOptions& options) {
    if (request.get_param_value("game") != options.gameId || request.get_param_value("key") != options.gameKey) {
        throw Rejection{kForbidden, "unknown game or key"};
    }
    std::string player = request.get_param_value("player");
    if (!isPlayerId(player)) throw Rejection{kBadRequest, "not a player's id"};
    return player;
}

// The store takes a board of any name, so this check is what keeps rows to the configured
// leaderboards. With none configured, every board gets 404.
std::string boardOf(const Request& request, const ServerOptions& options) {
    std::string board = request.get_param_value("board");
    if (std::ranges::count(options.leaderboards, board) == 0) throw Rejection{kNotFound, "unknown leaderboard"};
    return board;
}

httplib::Server::Handler answering(std::function<std::string(const Request&)> answer) {
    return [answer = std::move(answer)](const Request& request, Response& response) {
        try {
            response.set_content(answer(request), kPlainText);
        } catch (const Rejection& rejection) {
            response.status = rejection.status;
            response.set_content(rejection.reason, kPlainText);
        } catch (const std::exception& error) {
            // Whatever else derives from `std::exception`, such as a failure in the store, ends
            // here. Its text goes to the log and not to the client.
            logWarning("could not answer a web request: {}", error.what());
            response.status = kServerError;
        }
    };
}

}  // namespace

// Members are initialised in the order of their declaration, so `options_` is ready when the store
// and the listener read it.
WebServer::WebServer(ServerOptions options)
    : options_(std::move(options)),
      store_(options_.dataFolder),
      http_(std::make_unique<HttpListener>(options_.address.host, options_.address.httpPort)) {
    http_->Get("/", answering([](const Request&) { return "Crumple\n"; }));
    http_->Get(kTimePath, answering([this](const Request&) {
                   // In UTC: a clock at 0 gives 1970-01-01/00:00:00.
                   return fmt::format("{:%Y-%m-%d/%H:%M:%S}", fmt::gmtime(options_.clock().time_since_epoch().count()));
               }));
    http_->Get(kRedeemCodePath, answering([this](const Request&) {
                   // Without an offer the answer is empty, but still a success.
                   return options_.redeem ? fmt::format("{}/{}", options_.redeem->code, options_.redeem->bonus) : "";
               }));
    addSocialRoutes();
    // Started last, so that no request comes in before the routes exist.
    http_->start();
}

// Members go in reverse order, so the listener is destroyed before the store and options that its
// handlers use. It is defined here because `HttpListener` is only declared in the header.
WebServer::~WebServer() = default;

std::uint16_t WebServer::port() const {
    return http_->port();
}

void WebServer::addSocialRoutes() {
    // `answer` is copied into the handler, which outlives this call. `playerOf()` runs first, so
    // its rejection comes before any about the route's own fields.
    const auto route = [this](const char* path, auto answer) {
        http_->Post(path, answering([this, answer](const Request& request) -> std::string {
                        return answer(request, playerOf(request, options_));
                    }));
    };
    route(kSocialStartPath, [](const Request&, const std::string&) { return ""; });
    route(kScorePath, [this](const Request& request, const std::string& player) {
        // These bounds let through the whole finite range, negative scores included, and refuse
        // the infinities.
        constexpr float kLargest = std::numeric_limits<float>::max();
        const std::string board = boardOf(request, options_);
        store_.reportScore(player, board, numberIn(request, "score", -kLargest, kLargest));
        return "";
    });
    route(kAchievementPath, [this](const Request& request, const std::string& player) {
        const int achievement = numberIn(request, "achievement", 1, kAchievementCount);
        const int progress = numberIn(request, "progress", 0, kFullProgress);
        return std::to_string(store_.reportProgress(player, achievement, progress));
    });
    route(kStandingsPath, [this](const Request& request, const std::string& player) {
        return store_.standings(player, boardOf(request, options_)).encode();
    });
}

}  // namespace crumple
