/*
 * Schedules and updates through a new Notifications object each time, so what waits has to outlast
 * the object that took it, while a clock moved by hand decides what is due.
 */
#include "services/notifications/notifications.h"

#include <gmock/gmock.h>

#include "services/preferences/preferences.h"

namespace crumple {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

TEST(Notifications, WaitAcrossRunsAndShowOnceWhenDue) {
    Preferences memory;
    std::chrono::sys_seconds now;
    std::vector<std::string> shown;
    const Notifications::Options options{[&] { return now; },
                                         [&](const Notification& due) { shown.push_back(due.title); }};

    Notifications(options).schedule({.title = "online"}, 100s);
    for (int i = 0; i < 3; ++i) Notifications(options).schedule({.title = "gift"}, 60s);
    EXPECT_EQ(Notifications(options).waiting().size(), 4);

    const auto shownAfter = [&](std::chrono::seconds wait) {
        now += wait;
        Notifications(options).update();
        return shown;
    };
    EXPECT_THAT(shownAfter(59s), ElementsAre());
    // 59 s and 1 s make exactly the 60 s asked for, which already counts as due. The three waiting
    // gifts are shown as one.
    EXPECT_THAT(shownAfter(1s), ElementsAre("gift"));
    EXPECT_THAT(shownAfter(1h), ElementsAre("gift", "online"));
}

}  // namespace
}  // namespace crumple
