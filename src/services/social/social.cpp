/*
 * Queues requests to the game server and sends the next only when the one in front is answered.
 * That one stays in the queue while it is under way, so a queue that is not empty means a request
 * is running. A network error ends all that wait, any other answer just the first.
 */
#include "services/social/social.h"

#include <random>

#include "engine/base/log.h"
#include "services/preferences/preferences.h"

namespace crumple {
namespace {

constexpr const char* kPlayerIdKey = "social.player";

// Keeps a valid stored id, and otherwise draws one, eight hexadecimal digits at a time. It is
// flushed at once, so that later runs find the same id.
std::string playerId() {
    std::string id = preferences().getString(kPlayerIdKey);
    if (isPlayerId(id)) return id;
    // Not from the game's seeded chance, which would give equal seeds equal ids.
    std::random_device entropy;
    id.clear();
    while (id.size() < kPlayerIdLength) id += fmt::format("{:08x}", entropy());
    preferences().setString(kPlayerIdKey, id);
    preferences().flush();
    return id;
}

}  // namespace

void Social::start(Referable& owner, std::function<void(bool)> ready) {
    enqueue({kSocialStartPath, {}, owner, [ready](const WebAnswer& answer) { ready(answer.succeeded()); }});
}

void Social::reportScore(Leaderboard board, float score) {
    enqueue({kScorePath, {{"board", idOf(board)}, {"score", fmt::format("{}", score)}}});
}

void Social::reportAchievement(int achievement, int progress) {
    enqueue({kAchievementPath, {{"achievement", std::to_string(achievement)}, {"progress", std::to_string(progress)}}});
}

void Social::fetchStandings(Referable& owner, Leaderboard board,
                            std::function<void(const std::optional<Standings>&)> show) {
    enqueue({kStandingsPath, {{"board", idOf(board)}}, owner, [show](const WebAnswer& answer) {
                 show(answer.succeeded() ? Standings::parse(answer.text) : std::nullopt);
             }});
}

const std::string& Social::idOf(Leaderboard board) const {
    // at() throws if the options list fewer identifiers than there are boards.
    return options_.leaderboards.at(static_cast<std::size_t>(board));
}

void Social::enqueue(Request request) {
    queue_.push_back(std::move(request));
    // A longer queue already has a request under way, and onAnswer() will send this one.
    if (queue_.size() == 1) sendFirst();
}

void Social::sendFirst() {
    Request& request = queue_.front();
    request.form.insert(request.form.end(),
                        {{"game", options_.gameId}, {"key", options_.gameKey}, {"player", playerId()}});
    web().post(*this, web().serverUrl(request.path), request.form,
               [this](const WebAnswer& answer) { onAnswer(answer); });
}

void Social::onAnswer(const WebAnswer& answer) {
    if (!answer.networkError() && !answer.succeeded()) {
        logWarning("the server answered {} with status {}", queue_.front().path, answer.status);
    }
    // With the server out of reach, those behind would each wait just as long to learn the same.
    const auto end = answer.networkError() ? queue_.end() : queue_.begin() + 1;
    // Taken out of the queue before any handler runs, since a handler may enqueue more. With three
    // queued, a network error takes all three.
    const std::vector<Request> answered(queue_.begin(), end);
    queue_.erase(queue_.begin(), end);
    if (!queue_.empty()) sendFirst();
    for (const Request& request : answered) {
        // Reports are queued without an owner, so their empty handler is not called.
        if (request.owner) request.handler(answer);
    }
}

}  // namespace crumple
