/*
 * Checks what pays the player coins (the hourly gift, adverts, codes, achievements) along with the
 * leaderboard, with the server up and down. Time passes by moving the test server's clock, after
 * which the game has to ask the server again before its screen follows. Payouts are measured as
 * the difference from the balance at the start, so a test that spent coins would upset its own
 * sums. The claim is kept in the preferences `_timer` and `_date`, which several tests set in
 * advance or read back.
 */
#include "app/app.h"
#include "app/services.h"
#include "engine/ui/image.h"
#include "game/economy/free_coin_button.h"
#include "services/localization/localization.h"
#include "services/notifications/notifications.h"
#include "support/game_test.h"

namespace crumple {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kFirstBalance = 500;

class Rewards : public GameTest {
protected:
    static int earned() { return preferences().getInt("COIN") - kFirstBalance; }
    void waitForMenu() { play("until tappable StartManager.clickPlay\nwait 0.5"); }
    // Moves the server's clock and then makes the game ask for the time, as the skip alone does
    // not tell the game anything. Calls add up within a test.
    void passOnServer(std::chrono::minutes time) {
        player.app().services().online.skipTime(time);
        play("tap DailyReward.validateTime\nwait 1");
    }
    // The settings stay in the options, so later restarts are offline too until they are cleared.
    void restartWithServerDown() {
        player.options.settings = {"server.host=127.0.0.1", "server.http_port=1"};
        restart();
    }
};

TEST_F(Rewards, TheGiftPaysAtThePressThenWaitsAnHourOnTheServersClock) {
    play("tap DailyReward.rewardClicked");
    const int gift = earned();
    // The gift is a multiple of 5 from 20 to 50, so its size has to be read from the balance and
    // cannot be written into the test.
    EXPECT_TRUE(gift >= 20 && gift <= 50 && gift % 5 == 0) << gift;
    play(fmt::format("until text +{}", gift));

    // After 45 of 60 minutes a quarter of the wait is left, hence the fill of 0.25. The next steps
    // reach 55 minutes, still too early, and then exactly 60.
    passOnServer(std::chrono::minutes(45));
    EXPECT_THAT(play("ui"), Not(HasSubstr("rewardClicked")));
    EXPECT_NEAR(findByName("dial")->get<Image>().fill, 0.25f, 0.01f) << "the share of the wait that remains";
    passOnServer(std::chrono::minutes(10));
    EXPECT_THAT(play("ui"), Not(HasSubstr("rewardClicked")));
    passOnServer(std::chrono::minutes(5));
    EXPECT_THAT(play("ui"), HasSubstr("rewardClicked"));
    // The return of the gift pays nothing by itself, only the press did.
    EXPECT_EQ(earned(), gift);
}

TEST_F(Rewards, AGiftThatIsThereRemindsThePlayerAfterTheWait) {
    waitForMenu();
    ASSERT_EQ(notifications().waiting().size(), 1);
    const Notification& reminder = notifications().waiting().front().notification;
    EXPECT_EQ(reminder.title, "Your gift is ready to be opened");
    EXPECT_EQ(reminder.text, "Tap to claim awesome gift");
    EXPECT_EQ(reminder.smallIcon, Notification::Icon::message);
    EXPECT_EQ(reminder.smallIconColor, (Color{0, 0.6f, 1, 1}));

    // The skips accumulate: 59 minutes leave the reminder waiting, and one more makes the full
    // hour at which it is gone from the list.
    const auto waitingAfter = [&](std::chrono::minutes time) {
        player.app().services().online.skipTime(time);
        play("wait 0.1");
        return notifications().waiting().size();
    };
    EXPECT_EQ(waitingAfter(std::chrono::minutes(59)), 1);
    EXPECT_EQ(waitingAfter(std::chrono::minutes(1)), 0);
}

TEST_F(Rewards, ALaterServerDateBringsTheGiftBackAndAnEarlierOneDoesNot) {
    // The claim is dated 20260102, while the server's calendar stands at 20260101, as the last
    // test of this suite shows. A claim from a later day must not release the gift.
    play("give _timer 23:30:00\ngive _date 20260102");
    waitForMenu();
    EXPECT_THAT(play("ui"), Not(HasSubstr("rewardClicked")));
    passOnServer(std::chrono::hours(40));
    EXPECT_THAT(play("ui"), HasSubstr("rewardClicked"));
}

TEST_F(Rewards, AClaimDatedByAClockThatRanWildWaitsOnlyFromTheNextSaneAnswer) {
    play("give _timer 23:59:59\ngive _date 99991231");
    waitForMenu();
    EXPECT_THAT(play("ui"), Not(HasSubstr("rewardClicked")));
    // The first answer of the server has already replaced the impossible date, so an hour from
    // then is enough to bring the gift back.
    EXPECT_NE(preferences().getInt("_date"), 99991231);
    passOnServer(std::chrono::minutes(60));
    EXPECT_THAT(play("ui"), HasSubstr("rewardClicked"));
}

TEST_F(Rewards, TheFreeCoinButtonComesBackAfterAnyVideoAndRefillsItsStock) {
    play("give FreeAdsNumber 3");
    // The second tap can succeed only if the button has returned after the skipped video, and the
    // third only if it has returned after the failed one.
    play(
        "adverts skipped\ntap DailyEvent.FreeCoinWatchAds\nwait 0.5\nadverts failed\ntap "
        "DailyEvent.FreeCoinWatchAds\nwait 0.5");
    EXPECT_EQ(earned(), 0);
    play("adverts finished\ntap DailyEvent.FreeCoinWatchAds\nuntil pref FreeAdsNumber 10");
    const int first = earned();
    EXPECT_GE(first, 5);

    // The shown reward adds up with the one before: after a first payout of 5, the text would be
    // +105.
    DailyEvent::Instance->ShowRewardUI(100);
    play(fmt::format("until text +{}", first + 100));
    waitForMenu();
    EXPECT_EQ(earned(), first + 100);
}

TEST_F(Rewards, ARequestWhosePayerIsNotInTheSceneWaits) {
    waitForMenu();
    // Raises the request by hand and then lets another button's video finish. The flag must still
    // be up afterwards, and no more than the free coins may have been paid.
    BadLogic::isWatchVideoDiamond1 = true;
    play("tap DailyEvent.FreeCoinWatchAds\nwait 0.5");
    EXPECT_TRUE(BadLogic::isWatchVideoDiamond1);
    EXPECT_LE(earned(), 20);
}

TEST_F(Rewards, ACodePaysOnceInAnyLetterCaseAndOnAnyScreen) {
    play(
        "tap Animator.setTrigger(On)\ntap HomeScripts.ConfirmRedeemBtn\nuntil text Please enter a code\nwait 4\n"
        "tap code\ntype crash\ntap HomeScripts.ConfirmRedeemBtn\nuntil text You have received 500 coins\n"
        "tap Animator.setTrigger(Off)");
    enterRound();
    play(
        "tap Animator.setTrigger(On)\ntap code\ntype CRASH\ntap GUIManager.ConfirmRedeemBtn\n"
        "until text already used");
    // The first entry paid 500, so an unchanged sum proves that the second, in capitals and on the
    // round's screen, paid nothing.
    EXPECT_EQ(earned(), 500);
}

TEST_F(Rewards, AnAchievementAndItsCoinsLastEvenIfTheGameClosesAtOnce) {
    play(
        "give BoneBreaking 10\ngive FlipTime 4.5\ngive AirTime 15\ngive Achi0 2\n"
        "tap AchievemenManager.ShowAchievement\ntap AchiementItem.OnClickMoney");
    // Restarts without a single wait after the tap, so the coins and the claim must have been
    // stored by then.
    restart();
    play("tap AchievemenManager.ShowAchievement\nuntil text 4.5/5\nwait 0.5");
    EXPECT_EQ(earned(), 200);
    EXPECT_THAT(play("ui"), Not(HasSubstr("OnClickMoney")));
    play("tap AchievemenManager.HideAchievement");
    waitForMenu();
}

TEST_F(Rewards, ARoundsScoreIsOnTheLeaderboard) {
    enterRound();
    playRound();
    const std::string best = formatThousands(preferences().getInt("0BESTSCORE"));
    play("wait 2\ntap GUIManager.ClickToMenu\ntap HomeScripts.ShowLeaderBoard\nuntil text You\nuntil text " + best);
    play("tap LeaderboardScreen.showNext\nuntil text You\ntap LeaderboardScreen.close");
    waitForMenu();
}

TEST_F(Rewards, EveryScreenWorksWithTheServerDown) {
    restartWithServerDown();
    play(
        "tap DailyReward.rewardClicked\n"
        "tap HomeScripts.ShowLeaderBoard\nuntil text No Internet Connection\ntap LeaderboardScreen.close\n"
        "tap Animator.setTrigger(On)\ntap code\ntype CRASH\ntap HomeScripts.ConfirmRedeemBtn\n"
        "until text ::::: No Internet Connection\ntap Animator.setTrigger(Off)");
    // The gift is paid offline as well. The upper limit also shows that the code paid nothing, as
    // it would have added 500.
    EXPECT_TRUE(earned() >= 20 && earned() <= 50);
    enterRound();
    playRound();

    restart();
    waitForMenu();
    EXPECT_THAT(play("ui"), Not(HasSubstr("DailyReward")));
    // A claim made offline has no server time to count from, so it is held as `Standby` and the
    // gift stays away.
    EXPECT_EQ(preferences().getString("_timer"), "Standby");

    player.options.settings.clear();
    restart();
    // With the server back, the claim gets its date and the wait begins.
    play("until pref _date 20260101\nuntil tappable DailyReward.validateTime");
}

}  // namespace
}  // namespace crumple
