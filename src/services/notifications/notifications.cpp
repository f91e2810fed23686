#include "services/notifications/notifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "services/preferences/preferences.h"

namespace crumple {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Color, r, g, b, a)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, title, text, ticker, sound, vibrate, light, smallIcon,
                                   smallIconColor, largeIcon)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notifications::Waiting, due, notification)

namespace {

constexpr const char* kWaitingKey = "notifications.waiting";

}  // namespace

Notifications::Notifications(Options options) : options_(std::move(options)) {
    if (!preferences().has(kWaitingKey)) return;
    try {
        nlohmann::json::parse(preferences().getString(kWaitingKey)).get_to(waiting_);
    } catch (const nlohmann::json::exception& error) {
        logWarning("the stored notifications cannot be read: {}", error.what());
    }
}

void Notifications::schedule(Notification notification, std::chrono::seconds delay) {
    if (notification.id != 0) {
        std::erase_if(waiting_, [&](const Waiting& other) { return other.notification.id == notification.id; });
    }
    const std::int64_t due = now() + delay.count();
    waiting_.insert(std::ranges::upper_bound(waiting_, due, {}, &Waiting::due), {due, std::move(notification)});
    store();
}

void Notifications::update() {
    if (waiting_.empty() || waiting_.front().due > now()) return;
    const auto end = std::ranges::upper_bound(waiting_, now(), {}, &Waiting::due);
    for (auto due = waiting_.begin(); due != end; ++due) {
        const auto alike = [&](const Waiting& other) { return other.notification.title == due->notification.title; };
        if (std::none_of(waiting_.begin(), due, alike)) options_.show(due->notification);
    }
    waiting_.erase(waiting_.begin(), end);
    store();
}

void Notifications::store() const {
    preferences().setString(kWaitingKey, nlohmann::json(waiting_).dump());
    preferences().flush();
}

}  // namespace crumple
