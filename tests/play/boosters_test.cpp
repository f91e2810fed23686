/*
 * Drives the booster panels by tapping the actions of BoosterManager in a running round, then
 * reads the results back from the stored preferences. A vane, a magnet or coins can be had through
 * an advert video, and a video that did not finish leaves a request behind, held in static flags,
 * that a later finished one pays. The last test changes character and vehicle through their own
 * panels and checks that ownership outlives a restart.
 */
#include "game/economy/boosters.h"

#include "engine/animation/animator.h"
#include "game/economy/coin_wallet.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/round/special_items.h"
#include "game/round/vehicle_choice.h"
#include "game/shared/character.h"
#include "services/adverts/scripted_adverts.h"
#include "support/game_test.h"

namespace crumple {
namespace {

using testing::HasSubstr;
using testing::Not;

class Boosters : public GameTest {
protected:
    // Brings the balance to exactly the given number by adding the difference, which is negative
    // when the player already has more. The balance is read after the round is entered, so
    // whatever entering does to it is made up for.
    void enterWith(int coins) {
        enterRound();
        CoinManager::add(coins - CoinManager::coin);
    }
    /// Taps actions of the booster manager, one after another, and lets the panels settle.
    void tap(std::initializer_list<const char*> actions) {
        for (const char* action : actions) play(fmt::format("tap BoosterManager.{}\nwait 0.5", action));
    }
    void expectMenus() {
        play("until tappable PlayerControlManager.OnStartPress\nuntil tappable BoosterManager.ClickedFreeCoins");
    }
    static int stored(const char* key) { return preferences().getInt(key); }
};

TEST_F(Boosters, TheTutorialGivesOneVaneAndFourUpgradesLengthenTheFlight) {
    // Four upgrades cost 18,000 together, so with 17,999 three go through and the fourth is
    // refused. One more coin then buys the fourth, leaving 0, and the press after it only reports
    // the top level.
    enterWith(17'999);
    tap({"ClickedVaneBamboo", "VaneTutDone"});
    BoosterManager::Instance->VaneTutDone();
    EXPECT_EQ(stored("VaneBamboo"), 1);

    tap({"ClickedVaneBamboo", "UpgradeVane", "UpgradeVane", "UpgradeVane", "UpgradeVane"});
    play("until text Not enough coins");
    EXPECT_EQ(stored("LevelVane"), 3);
    CoinManager::add(1);
    tap({"UpgradeVane", "UpgradeVane"});
    play("until text Top level");
    EXPECT_EQ(stored("COIN"), 0);
    EXPECT_EQ(preferences().getFloat("TimeFlyingNumber"), 13);
    tap({"HideVaneBambooPanelUpgrade"});
    expectMenus();
}

TEST_F(Boosters, CoinsBuyAVaneAndAMagnetThatIsWornAtOnce) {
    enterWith(2000);
    preferences().setInt("isTutVaneDone", 1);
    tap({"ClickedVaneBamboo", "BuyVane", "ClickedMagnet", "BuyMagnetTutorial"});
    EXPECT_EQ(stored("VaneBamboo"), 1);
    EXPECT_EQ(stored("MagnetOwn"), 1);
    EXPECT_EQ(stored("COIN"), 0);
    EXPECT_THAT(play("ui"), Not(HasSubstr("ClickedMagnet")));

    playRound();
    play("tap GUIManager.ClickAgain");
    // The round has used up the magnet. The first purchase fails for lack of coins and the second,
    // after 1000 are added, succeeds.
    tap({"ClickedMagnet", "BuyMagnet"});
    EXPECT_EQ(stored("MagnetOwn"), 0);
    CoinManager::add(1000);
    tap({"BuyMagnet"});
    EXPECT_EQ(stored("MagnetOwn"), 1);
}

TEST_F(Boosters, AMagnetBoughtBeforeGoingHomeIsWornInTheNextRoundAndSpentByItsLaunch) {
    enterWith(1000);
    tap({"ClickedMagnet", "BuyMagnetTutorial"});
    play("tap GUIManager.showPause\ntap GUIManager.ClickToMenu\nuntil scene Home");
    enterRound();
    EXPECT_EQ(stored("MagnetOwn"), 1) << "the way into the round took it";
    play("wait 1");
    EXPECT_TRUE(PlayerMovement::Instance->object().findChild("magnet")->activeSelf());
    play("hold PlayerControlManager.OnStartPress 0.5");
    EXPECT_EQ(stored("MagnetOwn"), 0);
}

TEST_F(Boosters, AnUnfinishedVideoGivesTheMenusBackAndIsPaidByTheNextFinishedOne) {
    enterWith(0);
    preferences().setInt("isTutVaneDone", 1);
    for (const std::string outcome : {"skipped", "failed"}) {
        SCOPED_TRACE(outcome);
        play("adverts " + outcome);
        tap({"ClickedVaneBamboo", "WatchVideoForVaneBamboo"});
        expectMenus();
        tap({"ClickedFreeCoins", "WatchVideoForFreeCoins"});
        expectMenus();
    }
    play("adverts finished");
    // The panel is opened while videos are on offer, and they run out only before the tap on it,
    // so the request has to cope with a video that is suddenly missing.
    tap({"ClickedMagnet"});
    play("adverts unavailable");
    tap({"WatchVideoForMagnetTutorial"});
    expectMenus();
    EXPECT_EQ(stored("VaneBamboo") + stored("MagnetOwn") + stored("COIN"), 0);

    play("adverts finished");
    // One finished video pays all that is owed: the vane, asked for twice but given once, the
    // coins and the magnet.
    tap({"ClickedMagnet", "WatchVideoForMagnetBuy"});
    expectMenus();
    EXPECT_EQ(stored("VaneBamboo"), 1);
    EXPECT_EQ(stored("MagnetOwn"), 1);
    EXPECT_GE(stored("COIN"), 10);
}

TEST_F(Boosters, AFreeCoinVideoPaysWhatThePanelShowed) {
    enterWith(0);
    tap({"ClickedFreeCoins"});
    const std::string offer = play("wait 1\nui");
    tap({"WatchVideoForFreeCoins"});
    // The balance began at 0, so what is stored now is what the video paid. The line break in the
    // pattern keeps +10 from matching +100.
    EXPECT_THAT(offer, HasSubstr(fmt::format("text +{}\n", stored("COIN"))));
}

TEST_F(Boosters, EveryFewTapsOnFreeCoinsShowAnInterstitialThatPaysNoRequest) {
    enterWith(0);
    std::vector<int> interstitialTaps;
    int taps = 0;
    const auto id = player.adverts().started.connect([&](std::string_view placement) {
        if (placement == kInterstitial) interstitialTaps.push_back(taps);
    });
    BoosterManager::isWatchVideoForVane = true;
    for (taps = 1; taps <= 12; ++taps) tap({"ClickedFreeCoins", "HideFreeCoinPanel"});
    player.adverts().started.disconnect(id);

    ASSERT_FALSE(interstitialTaps.empty());
    const int every = interstitialTaps.front();
    EXPECT_TRUE(every >= 3 && every <= 5) << every;
    // The interval may be 3, 4 or 5 but has to stay the same: with 4, the adverts come at taps 4,
    // 8 and 12, which is 12 / 4 = 3 of them.
    for (int i = 0; i < std::ssize(interstitialTaps); ++i) EXPECT_EQ(interstitialTaps[i], every * (i + 1));
    EXPECT_EQ(std::ssize(interstitialTaps), 12 / every);
    EXPECT_TRUE(BoosterManager::isWatchVideoForVane);
    EXPECT_EQ(stored("VaneBamboo"), 0);
    expectMenus();
}

TEST_F(Boosters, ARequestPaidUnderTheEndPanelLeavesTheLaunchMenusAway) {
    enterWith(0);
    findComponent<ItemControlManager>()->object().setActive(false);
    Ref<Animator> bar;
    for (Animator* animator : findComponents<Animator>()) {
        if (animator->object().findChild("upgrade") && animator->object().findChild("magnet")) bar = *animator;
    }
    ASSERT_TRUE(bar);
    // A magnet request is left open, as after a video that did not finish; the video that doubles
    // the coins then pays it.
    BoosterManager::isWatchVideoForMagnet = true;
    playRound();
    play("wait 2\ntap ScoreEndGame.DoubleCoinCall\nwait 1");
    EXPECT_EQ(stored("MagnetOwn"), 1);
    EXPECT_FALSE(bar->object().active() && bar->inState("shown"));
    play("tap GUIManager.ClickAgain");
    expectMenus();
}

using Cards = GameTest;

TEST_F(Cards, ChangeTheCharacterAndTheVehicleInPlace) {
    enterRound();
    const int lastCharacter = characterCount() - 1;
    play(
        fmt::format("tap CharacterSelectManager.ShowCharacterSelect\ntap CharacterManager.ChangeCharacter{0}\n"
                    "until pref GetCharacterNumber {0}\n"
                    "tap VehicleSelectManager.ShowVehicleSelect\ntap VehiclesManager.ChangeVehicle{1}\nwait 1",
                    lastCharacter, vehicleCount() - 1));
    EXPECT_TRUE(PlayerControlManager::Instance->vehiclesMovement);
    // Choosing SelectVehicle00 leaves the player without a vehicle.
    play("tap VehicleSelectManager.ShowVehicleSelect\ntap ItemVehicleScript.SelectVehicle00\nwait 1");
    EXPECT_FALSE(PlayerControlManager::Instance->vehiclesMovement);

    restart();
    enterRound();
    // Every character besides the first, and every vehicle.
    EXPECT_EQ(play("pref CharacterOwn\npref Vehicleown"),
              fmt::format("CharacterOwn={}\nVehicleown={}\n", lastCharacter, vehicleCount()));
}

}  // namespace
}  // namespace crumple
