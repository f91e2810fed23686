/*
 * Flies the ragdoll with the joystick and checks what a flight costs, how long it lasts and how it
 * ends. The tests set the number of vanes, launch with a short hold and steer by dragging, then
 * read the flying flag, the vanes left and the gravity on the hips. A vane is spent by steering
 * and not by launching, and gravity has to be back at 2 once a flight is over.
 */
#include "engine/physics/body.h"
#include "engine/physics/collision.h"
#include "game/economy/coin_wallet.h"
#include "game/economy/player_data.h"
#include "game/round/fan_steering.h"
#include "game/round/player_ragdoll.h"
#include "game/round/round_controller.h"
#include "game/shared/tags.h"
#include "support/game_test.h"

namespace crumple {
namespace {

class FanFlight : public GameTest {
protected:
    static Body& hips() { return *PlayerMovement::Instance->rg2d; }
    static bool flying() { return PlayerControlManager::StartFlying; }
    static int vanes() { return DataManager::Instance->VaneBamboo; }

    void enterWithVanes(int count) {
        enterRound();
        // Adds only the difference, so the stock ends at count whatever it held; the recheck then
        // brings the controls in line with it.
        DataManager::Instance->AddVaneBamboo(count - vanes());
        PlayerControlManager::Instance->RecheckVaneBamBoo();
    }
    void launch() { play("hold PlayerControlManager.OnStartPress 0.3\nwait 0.1"); }
    void steerUp(float seconds) { play(fmt::format("drag 0.125 0.72 0.13 0.7 {}", seconds)); }
};

TEST_F(FanFlight, OneVaneSteersUntilTheGaugeIsFull) {
    enterWithVanes(2);
    launch();
    const double began = gameTime().now();
    steerUp(1);
    // A second drag within the same flight costs nothing more, so one of the two vanes is left.
    steerUp(1);
    EXPECT_TRUE(flying());
    EXPECT_EQ(vanes(), 1);
    EXPECT_GT(hips().object().position().y, 10);

    runUntil([] { return !flying(); });
    // The gauge lasts about four seconds from the launch, including the two spent steering above.
    EXPECT_NEAR(gameTime().now() - began, 4, 0.1);
    EXPECT_EQ(hips().gravityScale(), 2);
    // The spare vane does not start a second flight in the same round.
    steerUp(0.2f);
    EXPECT_FALSE(flying());
    EXPECT_EQ(vanes(), 1);
}

TEST_F(FanFlight, APauseSpendsNoSecondVane) {
    enterWithVanes(2);
    launch();
    steerUp(0.3f);
    // The pause is longer than the four seconds of a full gauge, so a gauge that ran on meanwhile
    // would have ended the flight.
    play("tap GUIManager.showPause\nwait 5\ntap GUIManager.hidePause\nwait 0.6");
    steerUp(0.3f);
    EXPECT_TRUE(MovementScript::Instance->enabled());
    EXPECT_EQ(vanes(), 1);
}

TEST_F(FanFlight, TheJoystickIsLockedWithoutAVane) {
    enterWithVanes(0);
    launch();
    steerUp(0.3f);
    EXPECT_FALSE(flying());
}

TEST_F(FanFlight, GravityReturnsWhenAFlightEndsJustAfterAHit) {
    enterWithVanes(1);
    launch();
    steerUp(0.1f);
    Component& steering = *MovementScript::Instance;
    Collider& platform = findByTag(kPlatformTag)->get<Collider>();
    // The hit is handed straight to the steering, so it does not depend on where the figure
    // happens to fly.
    steering.onCollisionEnter({.other = platform, .own = hips().object().get<Collider>()});
    runUntil([] { return hips().gravityScale() == 0; }, 1);
    // Ends the round while gravity is still 0, the moment at which it could stay switched off.
    PlayerControlManager::Instance->_OnEndGame();
    play("wait 0.5");
    EXPECT_EQ(hips().gravityScale(), 2);
}

TEST_F(FanFlight, ThePermanentVaneIsPaidForOnceAndUnlocksTheJoystick) {
    enterWithVanes(0);
    play("tap CameraEffectBeforeGame.StartZoomOut\ntap CameraEffectBeforeGame.StartZoomIn");
    // Brings the balance to exactly 29999, one coin short of the price.
    CoinManager::add(29999 - CoinManager::coin);
    play("tap PlayerControlManager.ShowJoyTickBuyPanel\nuntil text Not enough coins");
    // Calls the purchase without its button, so the purchase itself has to refuse.
    PlayerControlManager::Instance->BuyJoyStick();
    EXPECT_FALSE(ownsPermanentVane());

    CoinManager::add(30001);
    play("tap PlayerControlManager.ShowJoyTickBuyPanel\ntap PlayerControlManager.BuyJoyStick");
    PlayerControlManager::Instance->BuyJoyStick();
    // 29999 + 30001 makes 60000, and one payment of 30000 leaves 30000; the repeated call charges
    // nothing.
    EXPECT_EQ(CoinManager::coin, 30000);

    launch();
    steerUp(0.3f);
    EXPECT_TRUE(flying());
    EXPECT_EQ(vanes(), 0);
}

}  // namespace
}  // namespace crumple
