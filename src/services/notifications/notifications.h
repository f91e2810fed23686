#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "engine/base/current.h"
#include "services/notifications/notification.h"

namespace crumple {

/// Local notifications. They wait in the preferences, so one that falls due while the game is closed shows at its next
/// start.
class Notifications : public Current<Notifications> {
public:
    struct Options {
        std::function<std::chrono::sys_seconds()> clock;
        std::function<void(const Notification&)> show;
    };
    struct Waiting {
        std::int64_t due = 0;  ///< Seconds since 1970.
        Notification notification;
    };

    explicit Notifications(Options options);

    void schedule(Notification notification, std::chrono::seconds delay);
    /// The earliest first.
    const std::vector<Waiting>& waiting() const { return waiting_; }

    /// Shows those that are due; of several that are alike, only one.
    void update();

private:
    std::int64_t now() const { return options_.clock().time_since_epoch().count(); }
    void store() const;

    Options options_;
    std::vector<Waiting> waiting_;
};

inline Notifications& notifications() {
    return Notifications::current();
}

}  // namespace crumple
