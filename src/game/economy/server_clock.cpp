#include "game/economy/server_clock.h"

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "protocol/web_api.h"
#include "services/web/web_client.h"

namespace crumple {
namespace {

/// Takes what comes before the next separator off the front of the text.
std::string_view takeField(std::string_view& text, char separator) {
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

std::optional<int> parseDate(std::string_view text) {
    constexpr int kFields = 3;
    std::string digits;
    for (int i = 0; i < kFields; ++i) {
        const std::string_view field = takeField(text, '-');
        if (field.empty()) return std::nullopt;
        digits += field;
    }
    return parseNumber<int>(trimmed(digits));
}

}  // namespace

CRUMPLE_COMPONENT(TimeManager);

std::optional<int> parseTimeOfDay(std::string_view text) {
    text = trimmed(text);
    int total = 0;
    for (const int limit : {24, 60, 60}) {
        const auto field = parseNumber<int>(takeField(text, ':'));
        if (!field || *field < 0 || *field >= limit) return std::nullopt;
        total = total * limit + *field;
    }
    return text.empty() ? std::optional(total) : std::nullopt;
}

std::optional<ServerTime> ServerTime::parse(std::string_view text) {
    const auto date = parseDate(takeField(text, '/'));
    const std::string_view time = takeField(text, '/');
    if (!date || !parseTimeOfDay(time)) return std::nullopt;
    return ServerTime{*date, std::string(time)};
}

Routine TimeManager::GetRequest(std::string uri) {
    WebAnswer answer;
    co_await web().fetch(uri, answer);
    if (answer.networkError()) co_return;
    bool succeeded = false;
    co_await getTime(succeeded);
}

Routine TimeManager::getTime(bool& succeeded) {
    const std::string url = web().serverUrl(kTimePath);
    WebAnswer answer;
    co_await web().fetch(url, answer);
    const auto reading = answer.succeeded() ? ServerTime::parse(answer.text) : std::nullopt;
    succeeded = reading.has_value();
    if (reading) {
        now_ = *reading;
    } else if (answer.succeeded()) {
        logWarning("{} Exception caught.", "The server's date and time cannot be read.");
    }
}

void TimeManager::start() {
    if (claimForRun(sharedInstance, *this)) startRoutine(GetRequest(web().probeUrl()));
}

}  // namespace crumple
