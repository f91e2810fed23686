/*
 * Checks the plain rules of a round with numbers alone, without a scene: points for a hit, the
 * swinging launch charge, the countdown at rest and the coins for a score. The charge bar and the
 * rest watch are stepped by hand in fixed frames of kFrame.
 */
#include <gtest/gtest.h>

#include "game/round/score_tally.h"
#include "game/shared/charge_bar.h"
#include "game/shared/hit_rule.h"
#include "game/shared/rest_watch.h"

namespace crumple {
namespace {

constexpr float kFrame = 0.01f;

TEST(BodyDamage, ForceBecomesPointsTintAndBreaks) {
    struct Case {
        float force, maxForce;
        int points, alpha;
        bool breaks;
    };
    // Points are a tenth of the force, rounded down, and alpha is the force's share of maxForce
    // times 255: 201 gives 20 and 17. At 2700 of 3000 the bone breaks, and at the full 3000 the
    // points double from 300 to 600. Huge forces stop at INT32_MAX, while infinity and NaN count
    // as no hit.
    for (const Case c : {Case{150, 3000, 0, 12, false},
                         {201, 3000, 20, 17, false},
                         {1000, 3000, 100, 85, false},
                         {2700, 3000, 270, 229, true},
                         {3000, 3000, 600, 255, true},
                         {50, 0, 10, 255, true},
                         {1e30f, 3000, INT32_MAX, 255, true},
                         {INFINITY, 3000, 0, 0, false},
                         {NAN, 3000, 0, 0, false}}) {
        SCOPED_TRACE(c.force);
        const Hit hit = rateHit(c.force, c.maxForce);
        EXPECT_EQ(hit.points, c.points);
        EXPECT_EQ(hit.alpha, c.alpha);
        EXPECT_EQ(hit.breaksBone, c.breaks);
    }
}

TEST(LaunchCharge, SwingsAndLingersAtBothEnds) {
    // The charge climbs for one second, rests for about 0.16, falls for one second and rests
    // again. So 1.66 is halfway down, and 2.57 is a quarter of the way up the second climb.
    for (const auto& [held, charge] : {std::pair{0.5f, 0.5f}, {1.1f, 1}, {1.66f, 0.5f}, {2.25f, 0}, {2.57f, 0.25f}}) {
        ChargeBar bar;
        bar.press();
        // Rounding keeps the frame count right where the float quotient falls just below a whole
        // number.
        for (long i = std::lround(held / kFrame); i > 0; --i) bar.advance(kFrame, 1);
        EXPECT_NEAR(bar.release(), charge, 0.025f) << held;
    }
}

TEST(RestCountdown, ShowsEachDigitOnceAndStartsAgainWhenTheBodyMoves) {
    RestWatch watch;
    std::string digits;
    const auto run = [&](float speed, float seconds) {
        RestWatch::State state{};
        for (long i = std::lround(seconds / kFrame); i > 0; --i) {
            state = watch.advance(speed, kFrame);
            if (const auto digit = watch.takeDigit()) digits += std::to_string(*digit);
        }
        return state;
    };
    EXPECT_EQ(run(0.9f, 0.45f), RestWatch::State::slowing);
    EXPECT_EQ(digits, "");
    EXPECT_EQ(run(0, 0.1f), RestWatch::State::resting);
    // One frame of movement discards the 0.55 seconds gathered so far. Otherwise the next 3.35
    // would already bring the countdown to its end.
    EXPECT_EQ(run(1, kFrame), RestWatch::State::moving);
    EXPECT_EQ(run(0, 3.35f), RestWatch::State::resting);
    EXPECT_EQ(run(0, 0.1f), RestWatch::State::over);
    EXPECT_EQ(digits, "321");
}

TEST(Payout, DependsOnAVideoAndFlattensAtTheCeiling) {
    EXPECT_EQ(coinsForScore(808, false), 0);
    // With a video one coin costs 404 points, so 6,059,999 is one point short of 15,000 coins.
    // From 6,060,000 on the payout is the fixed 15,060.
    EXPECT_EQ(coinsForScore(404, true), 1);
    EXPECT_EQ(coinsForScore(6'059'999, true), 14'999);
    EXPECT_EQ(coinsForScore(6'060'000, true), 15'060);
}

}  // namespace

}  // namespace crumple
