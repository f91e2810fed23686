#include "game/economy/player_data.h"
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
    EXPECT_TRUE(spawn("DataManager: {}").destroyed());

    first.destroy();
    runFrames();
    spawn("DataManager: {}");
    EXPECT_EQ(preferences().getInt("Sound"), 0);
    EXPECT_EQ(DataManager::Instance->TimeFlying, 6);
    EXPECT_EQ(DataManager::Instance->Magnet, 3);
}

TEST_F(PlayerData, TheBalanceStopsAtTheLargestInteger) {
    CoinManager::add(INT32_MAX - 1);
    CoinManager::add(5);
    EXPECT_EQ(preferences().getInt("COIN"), INT32_MAX);
}

}  // namespace

}  // namespace crumple
