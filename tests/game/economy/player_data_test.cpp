/*
 * Checks what the player's stored data keeps: first-run defaults, counters, the screen ratio and
 * the coin balance. The tests share the preferences between successive DataManager objects, which
 * stand for successive runs of the game.
 */
#include "game/economy/player_data.h"

#include "engine/graphics/screen.h"
#include "game/economy/coin_wallet.h"
#include "support/rules_test.h"

namespace crumple {
namespace {

using PlayerData = RulesTest;

TEST_F(PlayerData, FirstRunDefaultsAreWrittenOnceAndCountersComeBack) {
    Object& first = spawn("DataManager: {}");
    EXPECT_EQ(preferences().getInt("ColorG"), 128);
    EXPECT_EQ(preferences().getFloat("scrensize"), 1.78f);
    EXPECT_EQ(DataManager::Instance->FreeAdNumber, 10);
    DataManager::Instance->AddTimeFlying(2);
    DataManager::Instance->AddMagnet(3);
    preferences().setInt("Sound", 0);
    // A second manager gives way while the first one lives.
    EXPECT_TRUE(spawn("DataManager: {}").destroyed());

    // The frame lets the destruction finish, so that the next manager can become the Instance and
    // read the stored values.
    first.destroy();
    runFrames();
    spawn("DataManager: {}");
    EXPECT_EQ(preferences().getInt("Sound"), 0);
    // The 2 added above come on top of a starting stock of 4.
    EXPECT_EQ(DataManager::Instance->TimeFlying, 6);
    EXPECT_EQ(DataManager::Instance->Magnet, 3);
}

TEST(ScreenRatio, IsKeptToHundredthsWithTiesToEven) {
    struct Case {
        Vec2 size;
        float stored;
    };
    // 1360 / 640 is exactly 2.125, a tie, which goes to the even 2.12 and not to 2.13.
    for (auto c : {Case{{1920, 1080}, 1.78f}, {{2340, 1080}, 2.17f}, {{1280, 800}, 1.6f}, {{1360, 640}, 2.12f}}) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(Screen(c.size).aspect(), c.stored);
    }
}

TEST_F(PlayerData, TheBalanceStopsAtTheLargestInteger) {
    CoinManager::add(INT32_MAX - 1);
    // A plain sum would overflow here.
    CoinManager::add(5);
    EXPECT_EQ(preferences().getInt("COIN"), INT32_MAX);
}

}  // namespace

}  // namespace crumple
