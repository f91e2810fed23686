/*
 * Feeds server texts, good and broken, to the parsers for the time, the redeem offer and the
 * standings, and checks that what they accept is usable. The clock tests fix the exact rules for
 * dates and times, and the mutation test throws damaged samples at all three parsers. The last
 * test maps totals of a social report to achievement numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/server_clock.h"
#include "game/economy/social_report.h"
#include "protocol/web_api.h"
#include "support/mutation.h"

namespace crumple {
namespace {

TEST(ServerTime, OnlyAReadableDateAndTimeCount) {
    // What follows the line feed is ignored. The date is packed as year * 10000 + month * 100 +
    // day, and the time is kept as text until parseTimeOfDay turns it into seconds.
    const auto reading = ServerTime::parse("2026-03-09/17:05:00\n/more");
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->date, 20260309);
    EXPECT_EQ(parseTimeOfDay(reading->time), 17 * 3600 + 5 * 60);
    EXPECT_EQ(parseTimeOfDay(" 1:0:7 "), 3607);

    EXPECT_EQ(ServerTime::parse("2026-1-2/10:00:00")->date, 20260102);
    EXPECT_EQ(ServerTime::parse("2028-02-29/10:00:00")->date, 20280229);

    // Among the refusals are missing or surplus parts, an hour of 24, a minute of 60, a year of 0
    // or of seven digits, and days that the calendar lacks, such as 29 February in 2026.
    for (const char* text :
         {"", "2026-03-09", "2026-03/17:05:00", "<h1>Not found</h1>", "2026-03-09/24:00:00", "2026-03-09/17:60:00",
          "2026-03-09/17:05", "2026-03-09/1:2:3:4", "9999999-03-09/1:2:3", "2026-13-45/10:00:00", "2026-02-29/10:00:00",
          "2026-00-10/10:00:00", "0-01-01/10:00:00", "2026-01-02-03/10:00:00", "2026--1-02/10:00:00"}) {
        EXPECT_FALSE(ServerTime::parse(text)) << text;
    }
}

TEST(ServerTime, AClaimMoreThanADayAheadOfTheClockIsOneThatItCannotHaveSeen) {
    const ServerTime now = *ServerTime::parse("2026-03-09/17:05:00");
    struct Case {
        int date;
        const char* time;
        bool ahead;
    };
    // Exactly 24 hours ahead still passes and one second more does not. A date that does not
    // exist, 20261345, counts as ahead too.
    for (const auto c : {Case{20260309, "23:00:00", false},
                         {20260310, "17:05:00", false},
                         {20260310, "17:05:01", true},
                         {99991231, "23:59:59", true},
                         {20261345, "10:00:00", true},
                         {20260101, "10:00:00", false}}) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(now.isMoreThanADayBefore(c.date, c.time), c.ahead);
    }
}

TEST(WebAnswers, AMutatedAnswerIsRefusedOrIsOneThatTheGameCanUse) {
    Standings board{.own = Standing{57, 3, 12.5f, true}};
    for (int rank = 1; rank <= kTopRows; ++rank) board.top.push_back({rank, rank + 20, 9000.0f / rank});
    const std::string samples[] = {"2026-03-09/17:05:00", "CRUMPLE/5000", board.encode()};

    Random chance = mutationChance();
    int times = 0, offers = 0, boards = 0;
    for (int round = 0; round < kMutatedInputs; ++round) {
        // The text goes to all three parsers whatever sample it came from, so each also meets the
        // other formats.
        const std::string text = mutated(chance.pick(samples), chance);
        if (const auto reading = ServerTime::parse(text)) {
            ++times;
            // An unreadable time becomes -1 and fails the check below, so parse may not hand out a
            // time that parseTimeOfDay refuses.
            const int second = parseTimeOfDay(reading->time).value_or(-1);
            ASSERT_TRUE(reading->date >= 0 && second >= 0 && second < 24 * 3600) << text;
        }
        if (const auto offer = RedeemOffer::parse(text)) {
            ++offers;
            ASSERT_TRUE(!offer->code.empty() && offer->bonus >= 0) << text;
        }
        if (const auto standings = Standings::parse(text)) {
            ++boards;
            ASSERT_LE(std::ssize(standings->top), kTopRows) << text;
            for (const Standing& row : standings->top) ASSERT_TRUE(row.rank >= 1 && std::isfinite(row.score)) << text;
        }
    }
    // Without this the test would also pass if the parsers refused everything, as the checks above
    // run just for accepted texts.
    EXPECT_GT(std::min({times, offers, boards}), 100) << "the mutations never reached the fields";
}

TEST(SocialReport, EachTotalStandsAtOneAchievementAtMost) {
    using List = std::vector<int>;
    EXPECT_EQ(socialAchievements({}), List{});
    EXPECT_EQ(socialAchievements({.missions = 7, .maps = 4, .bestScore = 9'999}), List{});
    // The values fill the fields in the order of declaration. Seven totals give seven numbers, so
    // a high total does not also bring the lower steps of its own ladder.
    EXPECT_EQ(socialAchievements({1, 4, 10, 11, 19, 100'000, 250'000}), (List{1, 4, 7, 11, 12, 16, 20}));
}

}  // namespace
}  // namespace crumple
