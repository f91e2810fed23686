/*
 * Fetches the server's date and time and turns them into values that can be compared. The
 * component that claims the run probes the network and then calls `getTime`, which parses the
 * answer and replaces the kept reading only if all of it is valid. Dates are held as one number
 * made of their digits, which is enough to put them in order; measuring the gap between two of
 * them converts them to calendar days first.
 */
#include "game/economy/server_clock.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/base/parse.h"
#include "engine/scene/run_long_object.h"
#include "engine/scene/schema.h"
#include "protocol/web_api.h"
#include "services/web/web_client.h"

namespace crumple {
namespace {

/// The last year whose date still has four digits of year.
constexpr int kLastYear = 9999;

/// Takes what comes before the next separator off the front of the text.
std::string_view takeField(std::string_view& text, char separator) {
    // Without a separator the whole text is the field. The minimum below then keeps the removal
    // from going past the end: for "05" it removes 2 characters, not 3.
    const std::string_view field = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
}

/// A real calendar date, written year-month-day, as the digits of year, two-digit month and two-digit day.
std::optional<int> parseDate(std::string_view text) {
    text = trimmed(text);
    const auto year = parseNumber<int>(takeField(text, '-'));
    const auto month = parseNumber<unsigned>(takeField(text, '-'));
    const auto day = parseNumber<unsigned>(text);
    // The calendar's types keep only the low bits of larger numbers.
    constexpr unsigned kMonths = 12, kLongestMonth = 31;
    if (!year || !month || !day || *year < 1 || *year > kLastYear || *month > kMonths || *day > kLongestMonth)
        return std::nullopt;
    // This refuses dates that pass the range check but do not exist, such as 2026-02-30, and also
    // a month or day of zero.
    if (!std::chrono::year_month_day(std::chrono::year(*year), std::chrono::month(*month), std::chrono::day(*day)).ok())
        return std::nullopt;
    // 2026-03-09 becomes 2026 * 10,000 + 3 * 100 + 9 = 20260309.
    return *year * 10'000 + static_cast<int>(*month * 100 + *day);
}

}  // namespace

CRUMPLE_COMPONENT(TimeManager);

std::optional<int> parseTimeOfDay(std::string_view text) {
    text = trimmed(text);
    int total = 0;
    for (const int limit : {24, 60, 60}) {
        const auto field = parseNumber<int>(takeField(text, ':'));
        if (!field || *field < 0 || *field >= limit) return std::nullopt;
        // For "17:05:00" the total goes 17, then 17 * 60 + 5 = 1025, then 1025 * 60 = 61500. The
        // first limit only multiplies zero.
        total = total * limit + *field;
    }
    // Text left over means a fourth field, so "1:2:3:4" is refused.
    return text.empty() ? std::optional(total) : std::nullopt;
}

bool ServerTime::isMoreThanADayBefore(int laterDate, std::string_view laterTime) const {
    namespace clock = std::chrono;
    // Dates that are equal or earlier are settled here, without looking at the times.
    if (laterDate <= date) return false;
    const auto moment = [](int digits, std::string_view time) -> std::optional<clock::seconds> {
        const clock::year_month_day day{clock::year(digits / 10'000),
                                        clock::month(static_cast<unsigned>(digits / 100 % 100)),
                                        clock::day(static_cast<unsigned>(digits % 100))};
        if (digits > kLastYear * 10'000 + 1231 || !day.ok()) return std::nullopt;
        // A time that cannot be read counts as midnight.
        return clock::sys_days(day).time_since_epoch() + clock::seconds(parseTimeOfDay(time).value_or(0));
    };
    const auto later = moment(laterDate, laterTime), now = moment(date, time);
    // Exactly one day is not enough: from 17:05:00 on one day, the answer turns true at 17:05:01
    // on the next. A `ServerTime` that was never filled has date 0, which is no real day, so any
    // later date counts as more than a day away.
    return !later || !now || *later - *now > clock::days(1);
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
    // `getTime` writes through a reference, so the flag must live until it finishes. Awaiting it
    // keeps this frame, and the flag, alive.
    co_await getTime(succeeded);
}

Routine TimeManager::getTime(bool& succeeded) {
    const std::string url = web().serverUrl(kTimePath);
    WebAnswer answer;
    co_await web().fetch(url, answer);
    const auto reading = answer.succeeded() ? ServerTime::parse(answer.text) : std::nullopt;
    succeeded = reading.has_value();
    if (reading) {
        // Any failure skips this, and `now_` keeps its earlier value.
        now_ = *reading;
    } else if (answer.succeeded()) {
        logWarning("{} Exception caught.", "The server's date and time cannot be read.");
    }
}

void TimeManager::start() {
    if (claimForRun(sharedInstance, *this)) startRoutine(GetRequest(web().probeUrl()));
}

}  // namespace crumple
