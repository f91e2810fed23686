#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace crumple {

/// "17:05:00" or "7:5:0" as seconds since midnight.
std::optional<int> parseTimeOfDay(std::string_view text);

/// What the server's clock read.
struct ServerTime {
    int date = 0;      ///< The digits of the date, which grow from day to day.
    std::string time;  ///< A time of day, as it was sent.

    /// Reads "2026-03-09/17:05:00", also with fields of one digit; anything after a further slash is ignored. A date or
    /// time that is not a real one is refused.
    static std::optional<ServerTime> parse(std::string_view text);
    /// Whether a date and time of day, as they are kept, lie more than a day after this one. A later date that is not a
    /// real one does too.
    bool isMoreThanADayBefore(int laterDate, std::string_view laterTime) const;
};

/// The game server's date and time of day, as last fetched. It lasts the whole run.
class TimeManager final : public Component {
public:
    static void describe(Schema<TimeManager>&) {}
    static inline Ref<TimeManager> sharedInstance;

    /// Fetches the time if anything answers at `uri`.
    Routine GetRequest(std::string uri);
    /// A fetch that fails leaves the last good reading.
    Routine getTime(bool& succeeded);

    const ServerTime& now() const { return now_; }
    int getCurrentDateNow() const { return now_.date; }
    const std::string& getCurrentTimeNow() const { return now_.time; }

private:
    void start() override;

    ServerTime now_;
};

}  // namespace crumple
