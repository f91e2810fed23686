#include <gtest/gtest.h>

#include "game/economy/server_clock.h"
#include "game/economy/social_report.h"

namespace crumple {
namespace {

TEST(ServerTime, OnlyAReadableDateAndTimeCount) {
    const auto reading = ServerTime::parse("2026-03-09/17:05:00\n/more");
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->date, 20260309);
    EXPECT_EQ(parseTimeOfDay(reading->time), 17 * 3600 + 5 * 60);
    EXPECT_EQ(parseTimeOfDay(" 1:0:7 "), 3607);

    for (const char* text : {"", "2026-03-09", "2026-03/17:05:00", "<h1>Not found</h1>", "2026-03-09/24:00:00",
                             "2026-03-09/17:60:00", "2026-03-09/17:05", "2026-03-09/1:2:3:4", "9999999-03-09/1:2:3"}) {
        EXPECT_FALSE(ServerTime::parse(text)) << text;
    }
}

TEST(SocialReport, EachTotalStandsAtOneAchievementAtMost) {
    using List = std::vector<int>;
    EXPECT_EQ(socialAchievements({}), List{});
    EXPECT_EQ(socialAchievements({.missions = 7, .maps = 4, .bestScore = 9'999}), List{});
    EXPECT_EQ(socialAchievements({1, 4, 10, 11, 19, 100'000, 250'000}), (List{1, 4, 7, 11, 12, 16, 20}));
}

}  // namespace
}  // namespace crumple
